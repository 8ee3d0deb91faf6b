// SPDX-License-Identifier: MIT
// Whole rounds: the exact window operations of one round, and a soak.
#include "round.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "card.h"
#include "draws.h"
#include "fakes.h"
#include "pay_table.h"

namespace quintel {
namespace {

using testkit::LoggingWindow;
using testkit::ScriptedRandom;
using testkit::WorkedRecord;

// Logs every window call of one round with the record at 1000, then checks the call order, the
// settled credit, the category and the stored record.
TEST(Round, OneWholeRoundTouchesTheWindowInThisOrder) {
    GameState state;
    LoggingWindow window;
    ScriptedRandom random(testkit::kZeros);
    WorkedRecord record(window);
    // Set below the 1800 that the round ends with, so the raise stores the new credit.
    record.store.stored = 1000;

    EXPECT_EQ(record.Tick(state), "");
    DealRound(state, window, random);
    // Ticked after the deal, as a player would tick them, so FinishRound exchanges only slots 1
    // and 4.
    window.ticked[1] = window.ticked[4] = true;
    FinishRound(state, window, record.service);
    // The record's caption changes only once Deliver runs, which is why Label10 = 1800 comes last
    // in the log.
    record.Deliver();

    std::vector<std::string> expected{"Label10 = 1000"};
    // The deal first hides each of the 52 pictures, all with the same arguments 8 and 128.
    for (int n = 1; n <= 52; ++n)
        expected.push_back("picture " + std::to_string(n) + " 8 128 hidden");
    // Label2 = 900 is the credit after the stake; the five shown cards stand 96 apart, slot k at
    // 24 + 96(k - 1), so slot 5 is at 408.
    expected.insert(expected.end(),
                    {"Label2 = 900", "picture 49 24 8 shown", "picture 48 120 8 shown",
                     "picture 47 216 8 shown", "picture 46 312 8 shown", "picture 45 408 8 shown"});
    for (int k = 1; k <= 5; ++k) expected.push_back("CheckBox" + std::to_string(k) + " enabled");
    expected.insert(
        expected.end(),
        {"Button1 disabled", "Button2 enabled", "Label3 shown",
         // exchange: slot 1 from position 46, slot 4 from 45
         "picture 49 8 128 hidden", "picture 43 24 8 shown", "CheckBox1 unchecked",
         "picture 46 8 128 hidden", "picture 42 312 8 shown", "CheckBox4 unchecked",
         "Button2 disabled", "Button1 enabled", "Label3 hidden",
         // 42 43 45 47 48: the queens 42 and 43 and the kings 45, 47, 48 make a full house
         "Label4 = Full House", "Label6 = 900", "Label2 = 1800"});
    for (int k = 1; k <= 5; ++k) expected.push_back("CheckBox" + std::to_string(k) + " disabled");
    expected.push_back("Label10 = 1800");
    EXPECT_EQ(window.log, expected);
    // Full House pays 900, so 900 + 900 = 1800, which beats the stored 1000.
    EXPECT_EQ(record.store.stored, 1800);
    EXPECT_EQ(state.HandCategory, kFullHouse);
}

// Plays many seeded rounds with random ticks and checks the game's invariants after every step.
TEST(Soak, TenThousandRoundsKeepEveryInvariant) {
    // The function returns 1, 2, 3 and so on, one per call, so every shuffle gets a new input and
    // the whole run repeats exactly.
    std::uint32_t reading = 1;
    ClockRandom random([&reading] { return reading++; });
    std::mt19937 ticks(2024);
    GameState state;
    LoggingWindow window;
    WorkedRecord worked(window);
    const testkit::MemoryRecord& record = worked.store;
    worked.Tick(state);

    const auto suitsBelong = [&state] {
        for (int p = 1; p <= 52; ++p) ASSERT_EQ(state.DeckSuits[p], SuitCode(state.DeckCards[p]));
        for (int k = 1; k <= 5; ++k) ASSERT_EQ(state.HandSuits[k], SuitCode(state.HandCards[k]));
    };
    const auto handDistinct = [&state] {
        std::set<int> cards;
        for (int k = 1; k <= 5; ++k) cards.insert(state.HandCards[k]);
        ASSERT_EQ(cards.size(), 5u);
    };

    int rounds = 0;
    // A game ends when a deal is refused; the next game restores the start credit and Button1,
    // which the refusal turned off.
    for (int game = 0; rounds < 10'000; ++game) {
        state.Credit = kStartCredit;
        window.enabled[static_cast<int>(Control::Button1)] = true;
        std::int32_t bestSeen = record.stored;
        while (rounds < 10'000) {
            const std::int32_t before = state.Credit;
            DealRound(state, window, random);
            // At a credit of zero or less, the deal shows label8, keeps Button1 off and takes no
            // stake.
            if (before <= 0) {
                ASSERT_FALSE(window.Enabled(Control::Button1));
                ASSERT_TRUE(window.label8);
                ASSERT_EQ(state.Credit, before);
                window.label8 = false;
                break;
            }
            ++rounds;
            ASSERT_EQ(state.Credit, before - kStake);
            // Sorted, the deck must read 1 to 52, because the shuffle only permutes the cards.
            auto deck = state.DeckCards.items;
            std::sort(deck.begin(), deck.end());
            for (int i = 0; i < 52; ++i) ASSERT_EQ(deck[i], i + 1);
            suitsBelong();
            handDistinct();
            ASSERT_EQ(window.VisibleHand()[0], state.HandCards[1]);

            int ticked = 0;
            for (int k = 1; k <= 5; ++k) ticked += window.ticked[k] = ticks() % 2;
            FinishRound(state, window, worked.service);
            worked.Deliver();
            suitsBelong();
            handDistinct();
            // Five cards are dealt and one more is drawn for each exchanged card, so two ticks
            // give 7.
            ASSERT_EQ(state.DrawCounter, 5 + ticked);
            for (int k = 1; k < 5; ++k) ASSERT_LT(state.HandCards[k], state.HandCards[k + 1]);
            ASSERT_EQ(state.Credit, before - kStake + kPayTable[state.HandCategory].win);
            ASSERT_EQ(state.Credit % 50, 0);
            // The credit never drops below -50, and a deal from there, or from 0, is refused by
            // the branch above.
            ASSERT_GE(state.Credit, -50);
            // The record never falls during a game and always holds at least the current credit.
            ASSERT_GE(record.stored, bestSeen);
            ASSERT_GE(record.stored, state.Credit);
            bestSeen = record.stored;
        }
    }
    EXPECT_GE(record.stored, kStartCredit);
}

}  // namespace
}  // namespace quintel
