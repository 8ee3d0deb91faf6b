// SPDX-License-Identifier: MIT
// The deal: stake, deck, shuffle, five cards, and the refusal when the credit is used up.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <numeric>

#include "card.h"
#include "draws.h"
#include "fakes.h"
#include "round.h"

namespace quintel {
namespace {

using testkit::LoggingWindow;
using testkit::ScriptedRandom;

// Drives DealRound with a LoggingWindow and either a ScriptedRandom or a ClockRandom. It checks
// the stake taken from Credit, the three shuffle passes, the five cards dealt and what the window
// shows afterwards. A deal seeds the source once, makes 156 draws with bound 51, and fills hand
// slot k from deck position 53 - k. When the credit is used up (0 and -50 here), DealRound instead
// hides every picture, disables Button1, shows Label8 and resets only HandCategory. The clock
// tests tie the seed to the millisecond of the day and check that bounded draws spread evenly.
TEST(Deal, StartUpStateHoldsOnlyZerosAndTheStartCredit) {
    const GameState state;
    EXPECT_EQ(state.Credit, 1000);
    EXPECT_EQ(state.DrawCounter, 0);
    EXPECT_EQ(state.HandCategory, 0);
    EXPECT_FALSE(state.RecordShown);
    // Deck and hand arrays are compared with value-initialised ones, so every element must start
    // at zero.
    EXPECT_EQ(state.DeckCards, decltype(state.DeckCards){});
    EXPECT_EQ(state.DeckSuits, decltype(state.DeckSuits){});
    EXPECT_EQ(state.HandCards, decltype(state.HandCards){});
    EXPECT_EQ(state.HandSuits, decltype(state.HandSuits){});
}

TEST(Deal, AllZeroDrawsMoveEveryCardUpAndDeal49To45) {
    GameState state;
    LoggingWindow window;
    ScriptedRandom random(testkit::kZeros);
    DealRound(state, window, random);

    // Seed runs once per deal, and 156 bounds are three passes of 52 draws, each bounded by 51.
    EXPECT_EQ(random.seeds, 1);
    ASSERT_EQ(random.bounds.size(), 156u);
    EXPECT_TRUE(
        std::all_of(random.bounds.begin(), random.bounds.end(), [](auto b) { return b == 51; }));
    // Each pass rotates the deck by one: after three passes position p holds card p - 3.
    for (int p = 4; p <= 52; ++p) EXPECT_EQ(state.DeckCards[p], p - 3) << "position " << p;
    // Positions 1 to 3 wrap round, since 1 - 3 + 52 = 50, so they hold 50, 51 and 52 in order.
    EXPECT_EQ(state.DeckCards[1], 50);
    EXPECT_EQ(state.DeckCards[2], 51);
    EXPECT_EQ(state.DeckCards[3], 52);
    for (int p = 1; p <= 52; ++p) EXPECT_EQ(state.DeckSuits[p], SuitCode(state.DeckCards[p]));

    // Slot k takes position 53 - k: slot 1 gets position 52, which holds 52 - 3 = 49, down to slot
    // 5 with position 48, which holds 45.
    const std::array<int, 5> dealt{49, 48, 47, 46, 45};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(state.HandCards[k], dealt[k - 1]);
        EXPECT_EQ(state.HandSuits[k], SuitCode(dealt[k - 1]));
    }
    EXPECT_EQ(window.VisibleHand(), dealt);
    EXPECT_EQ(state.DrawCounter, 5);
    // The stake is 100: 1000 before the deal, 900 after, and Label2 shows the new value.
    EXPECT_EQ(state.Credit, 900);
    EXPECT_EQ(window.label2, "900");
    // After a deal only the exchange side is live: Button1 is off, Button2 and the five boxes are
    // on, and Label3 is shown.
    EXPECT_FALSE(window.Enabled(Control::Button1));
    EXPECT_TRUE(window.Enabled(Control::Button2));
    for (int k = 1; k <= 5; ++k) EXPECT_TRUE(window.Enabled(CheckBox(k)));
    EXPECT_TRUE(window.label3);
}

TEST(Deal, CreditBeforeAndAfterTheStake) {
    struct Row {
        std::int32_t before, after;
        std::string shown;
    };
    // The stake is taken even when it brings the credit to 0 or below, and the hand is still
    // dealt, as Button2 shows; a credit of 100 leaves exactly 0.
    for (const Row& row : {Row{1000, 900, "900"}, Row{100, 0, "0"}, Row{50, -50, "-50"}}) {
        GameState state;
        state.Credit = row.before;
        LoggingWindow window;
        // A one-entry script repeats 7 for every draw, which is enough to deal a hand.
        ScriptedRandom random({7});
        DealRound(state, window, random);
        EXPECT_EQ(state.Credit, row.after) << row.before;
        EXPECT_EQ(window.label2, row.shown) << row.before;
        EXPECT_TRUE(window.Enabled(Control::Button2)) << row.before;
    }
}

TEST(Deal, RefusedAtNoCreditClearsTheTableAndLosesTheGame) {
    for (const std::int32_t credit : {0, -50}) {
        GameState state;
        LoggingWindow window;
        ScriptedRandom random({3});
        // The first deal runs at the start credit so that pictures are on the table for the
        // refusal to hide.
        DealRound(state, window, random);  // a hand on the table from an earlier round
        state.Credit = credit;
        state.HandCategory = kFullHouse;
        window.label4 = "Full House";
        window.label6 = "900";
        window.label2 = "x";
        // This copy, taken before the refused deal, lets the checks below show that the deck, the
        // hand and the counter stay as they were.
        const GameState before = state;

        // Clearing the log makes the refusal's own operations start at index 0: 52 hide lines, one
        // per card number, followed by the two window changes.
        window.log.clear();
        DealRound(state, window, random);

        // HandCategory returns to 0, although the rest of the state is kept.
        EXPECT_EQ(state.HandCategory, 0);
        EXPECT_EQ(window.VisibleHand(), (std::array<int, 5>{}));
        for (int n = 1; n <= 52; ++n) {
            EXPECT_EQ(window.log[n - 1], "picture " + std::to_string(n) + " 8 128 hidden");
        }
        EXPECT_EQ(std::vector<std::string>(window.log.begin() + 52, window.log.end()),
                  (std::vector<std::string>{"Button1 disabled", "Label8 shown"}));
        EXPECT_EQ(state.Credit, credit);
        EXPECT_EQ(state.DeckCards, before.DeckCards);
        EXPECT_EQ(state.HandCards, before.HandCards);
        EXPECT_EQ(state.DrawCounter, before.DrawCounter);
        // The captions are left as they were, so Label4 still names the earlier hand.
        EXPECT_EQ(window.label2, "x");
        EXPECT_EQ(window.label4, "Full House");
        EXPECT_EQ(window.label6, "900");
    }
}

TEST(Deal, SameClockReadingDealsTheSameDeckAndADeckIsAPermutation) {
    std::uint32_t reading = 12'345'678;
    // ClockRandom takes its reading from the lambda; capturing reading by reference lets the test
    // change it between deals.
    ClockRandom random([&reading] { return reading; });
    GameState first, second;
    LoggingWindow window;
    DealRound(first, window, random);
    // Both states start fresh, so the same reading must give the same deck even though the same
    // source dealt before.
    DealRound(second, window, random);
    EXPECT_EQ(first.DeckCards, second.DeckCards);

    reading = 12'345'679;
    // Redealing with a reading one millisecond later must change the deck, which shows that the
    // seed reaches the shuffle.
    DealRound(second, window, random);
    EXPECT_NE(first.DeckCards, second.DeckCards);

    // Sorting the 52 cards and comparing them with 1..52 shows that the shuffle neither loses nor
    // doubles a card.
    auto cards = second.DeckCards.items;
    std::sort(cards.begin(), cards.end());
    std::array<std::uint16_t, 52> ordered;
    std::iota(ordered.begin(), ordered.end(), 1);
    EXPECT_EQ(cards, ordered);
    // The hand is the deck's last five positions, with slot 1 taken from position 52 downward.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(second.HandCards[k], second.DeckCards[53 - k]);
}

// Written down once: the same on every system and compiler, as the Windows build's run shows.
TEST(Deal, AClockReadingDealsTheSameDeckEverywhere) {
    ClockRandom random([] { return 12'345'678u; });
    GameState state;
    LoggingWindow window;
    DealRound(state, window, random);
    // Pinning the whole deck ties the shuffle to the exact seeding and draw arithmetic; a change
    // to either changes this list.
    EXPECT_EQ(state.DeckCards.items,
              (std::array<std::uint16_t, 52>{10, 44, 12, 30, 28, 38, 50, 14, 16, 41, 15, 35, 36,
                                             2,  20, 42, 4,  23, 40, 33, 6,  46, 21, 3,  9,  31,
                                             49, 5,  29, 13, 51, 34, 47, 26, 11, 22, 48, 7,  8,
                                             43, 52, 25, 17, 32, 19, 45, 18, 1,  39, 27, 24, 37}));
}

// The seed is the system clock's time of day (UTC) to the millisecond, on every system.
TEST(Deal, TheClockReadingIsTheMillisecondOfTheDay) {
    // The seconds of the day from the clock the reading comes from: std::time() may be a coarse
    // clock that lags it by a tick.
    const auto second = [] {
        using namespace std::chrono;
        // count() % 86,400 gives the UTC second of the day, from 0 to 86,399.
        return duration_cast<seconds>(system_clock::now().time_since_epoch()).count() % 86'400;
    };
    const auto before = second();
    const std::uint32_t reading = TimeOfDayMillis();
    const auto after = second();
    // If midnight passes between the two readings, after becomes smaller than before and the range
    // check means nothing.
    if (after < before) GTEST_SKIP() << "midnight passed";
    // Dividing by 1000 truncates to the second: a reading of 45,296,789 ms falls in second 45,296.
    const auto readSecond = static_cast<decltype(second())>(reading / 1000);
    EXPECT_GE(readSecond, before);
    EXPECT_LE(readSecond, after);
}

TEST(Deal, BoundedDrawsAreUniform) {
    std::uint32_t seed = 99;
    ClockRandom random([&seed] { return seed; });
    std::array<int, 51> counts{};
    // 204,000 draws give an expected 4,000 for each value from 0 to 50.
    constexpr int kDraws = 51 * 4000;
    // counts.at throws if a draw ever reaches the bound, so this loop also checks the range.
    for (int i = 0; i < kDraws; ++i) ++counts.at(random.Draw(51));
    // Chi-square with 50 degrees of freedom; 100 lies far beyond its 99.99th percentile (~95).
    double chi = 0;
    // This is Pearson's statistic: the sum of (observed - 4000)^2 / 4000 over the 51 values.
    for (const int c : counts) chi += (c - 4000.0) * (c - 4000.0) / 4000.0;
    EXPECT_LT(chi, 100.0);
    // With a bound of 1, 0 is the only value a draw can take.
    EXPECT_EQ(random.Draw(1), 0u);
}

}  // namespace
}  // namespace quintel
