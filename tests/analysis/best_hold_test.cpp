// SPDX-License-Identifier: MIT
// The worth of every hold against a brute force over the whole deck, and the two exact methods.
#include "best_hold.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "card.h"
#include "deck_odds.h"
#include "fakes.h"
#include "round.h"

namespace quintel {
namespace {

using testkit::Cards;

DealtHand Hand(const char* text) {
    const std::vector<int> cards = Cards(text);
    DealtHand hand{};
    for (int k = 0; k < kHandSize; ++k) hand[k] = cards.at(k);
    return hand;
}

// Draws by hand so that the hands are the same with every standard library.
DealtHand RandomHand(std::mt19937& engine) {
    std::array<int, kDeckSize> deck{};
    for (int i = 0; i < kDeckSize; ++i) deck[i] = i + 1;
    DealtHand hand{};
    for (int k = 0; k < kHandSize; ++k) {
        std::swap(deck[k], deck[k + engine() % (kDeckSize - k)]);
        hand[k] = deck[k];
    }
    return hand;
}

std::vector<DealtHand> RandomHands(int count, std::mt19937::result_type seed) {
    std::mt19937 engine(seed);
    std::vector<DealtHand> hands;
    for (int i = 0; i < count; ++i) hands.push_back(RandomHand(engine));
    return hands;
}

// Every hand of the deck is classified by ClassifyHand and counted, for each dealt hand, with
// the hold that keeps exactly the cards the two hands share: the replacements of that hold
// are the rest of it, drawn from the unseen cards.
std::vector<HoldTable> BruteForce(const std::vector<DealtHand>& dealt) {
    std::vector<HoldTable> tables(dealt.size());
    std::vector<std::array<int, kDeckSize + 1>> slotBit(dealt.size());  // by card number
    for (std::size_t i = 0; i < dealt.size(); ++i) {
        for (int k = 0; k < kHandSize; ++k) slotBit[i][dealt[i][k]] = 1 << k;
    }
    GameState state;
    int c[kHandSize];
    for (c[0] = 1; c[0] <= kDeckSize; ++c[0])
        for (c[1] = c[0] + 1; c[1] <= kDeckSize; ++c[1])
            for (c[2] = c[1] + 1; c[2] <= kDeckSize; ++c[2])
                for (c[3] = c[2] + 1; c[3] <= kDeckSize; ++c[3])
                    for (c[4] = c[3] + 1; c[4] <= kDeckSize; ++c[4]) {
                        for (int k = 1; k <= kHandSize; ++k) {
                            state.HandCards[k] = static_cast<std::uint8_t>(c[k - 1]);
                            state.HandSuits[k] = SuitCode(c[k - 1]);
                        }
                        OrderHand(state);
                        ClassifyHand(state);
                        for (std::size_t i = 0; i < dealt.size(); ++i) {
                            const auto& bit = slotBit[i];
                            const int kept =
                                bit[c[0]] | bit[c[1]] | bit[c[2]] | bit[c[3]] | bit[c[4]];
                            ++tables[i][kept].finals[state.HandCategory];
                        }
                    }
    return tables;
}

struct NamedHand {
    const char* name;
    const char* cards;
    int best;  // keep-mask
};

const NamedHand kNamedHands[] = {
    {"StraightFlush", "5S 6S 7S 8S 9S", 0b11111},
    {"AceLowRunOfOneSuitIsAFlush", "AH 2H 3H 4H 5H", 0b11111},
    {"FourOfAKindKeptWhole", "QH 3C QD QS QC", 0b11111},
    {"FullHouse", "7H 7D KS KC 7C", 0b11111},
    {"PairWithThreeOddCards", "9H 2D 9S KC 5H", 0b00101},
    {"FourToAFlush", "2D 7D JD 4D KS", 0b01111},
    {"FourToAnOpenStraight", "5H 6D 7S 8C QH", 0b01111},
    {"FourToAStraightFlush", "6H 7H 8H 9H KD", 0b01111},
    {"NothingKeepsTheMiddleRank", "2H 5D 9S JC KH", 0b00100},
};
constexpr int kRandomReferenceHands = 8;

std::int64_t Choose(int n, int k) {
    std::int64_t c = 1;
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return c;
}

// One pass of the brute force serves the named hands and a few random ones.
TEST(BestHold, EveryHoldIsWorthWhatTheBruteForceCounts) {
    std::vector<DealtHand> hands;
    for (const NamedHand& named : kNamedHands) hands.push_back(Hand(named.cards));
    for (const DealtHand& hand : RandomHands(kRandomReferenceHands, 12)) hands.push_back(hand);
    const std::vector<HoldTable> expected = BruteForce(hands);
    for (std::size_t i = 0; i < hands.size(); ++i) {
        const bool named = i < std::size(kNamedHands);
        SCOPED_TRACE(named ? kNamedHands[i].name : "random hand " + std::to_string(i));
        const HoldTable holds = HoldOutcomes(hands[i]);
        for (int mask = 0; mask < kHolds; ++mask) {
            EXPECT_EQ(holds[mask], expected[i][mask]) << "keep-mask " << mask;
            EXPECT_EQ(holds[mask].Sets(), Choose(47, kHandSize - std::popcount(unsigned(mask))))
                << "keep-mask " << mask;
        }
        if (named) {
            EXPECT_EQ(ChooseHold(holds), kNamedHands[i].best);
        }
    }
}

// The counts over the whole deck, which the analyser uses, meet the per-hand counts checked
// above on many more hands than a pass over the deck per hand would allow.
TEST(BestHold, BothExactMethodsAgreeOnRandomHands) {
    const DeckOdds deck;
    int hand = 0;
    for (const DealtHand& dealt : RandomHands(1500, 34)) {
        ASSERT_EQ(HoldOutcomes(dealt), deck.HoldOutcomes(dealt)) << "random hand " << hand;
        ++hand;
    }
}

TEST(BestHold, FollowsTheSlotsAsDealt) {
    // The pair of nines in slots 2 and 5, then in slots 3 and 4.
    EXPECT_EQ(BestHold(testkit::WithHand(Cards("2D 9H KC 5H 9S"))), 0b10010);
    EXPECT_EQ(BestHold(testkit::WithHand(Cards("KC 2D 9S 9H 5H"))), 0b01100);
}

TEST(BestHold, RefusesSlotsThatAreNotFiveCards) {
    EXPECT_THROW(BestHold(testkit::WithHand({1, 2, 3, 4, 4})), std::invalid_argument);
    EXPECT_THROW(BestHold(testkit::WithHand({0, 2, 3, 4, 5})), std::invalid_argument);
    EXPECT_THROW(BestHold(testkit::WithHand({1, 2, 3, 4, 53})), std::invalid_argument);
}

TEST(SuitClasses, CoverEveryDealOnce) {
    const std::vector<SuitClass> classes = SuitClasses();
    EXPECT_EQ(classes.size(), 134'459u);
    std::int64_t deals = 0;
    for (const SuitClass& suitClass : classes) deals += suitClass.deals;
    EXPECT_EQ(deals, Choose(52, 5));
}

}  // namespace
}  // namespace quintel
