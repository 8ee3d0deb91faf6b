// SPDX-License-Identifier: MIT
// Ordering the hand and classifying it, on example hands and on every hand of the deck.
#include <gtest/gtest.h>

#include <array>
#include <ostream>

#include "card.h"
#include "fakes.h"
#include "pay_table.h"
#include "round.h"

namespace quintel {
namespace {

using testkit::Cards;
using testkit::WithHand;

// Checks that OrderHand sorts slots 1 to 5 of HandCards into ascending order, moves HandSuits
// along with them and returns its number of exchanges, and that ClassifyHand then sets
// HandCategory. Every classification check calls OrderHand before ClassifyHand. Hands come from
// testkit::WithHand, given either as card numbers or as text parsed by Cards. The last test runs
// the same pair of calls over every hand of the deck through CountEveryHand.
TEST(OrderHand, SortsByCardNumberAndMovesSuitsAlong) {
    // Under the testkit numbering rank * 4 + suit + 1, cards 2 and 3 are 2D and 2S, so this hand
    // is a pair of twos with a four, a jack and an ace.
    GameState state = WithHand({40, 3, 51, 2, 10});
    OrderHand(state);
    // The suit codes follow the cards: 2 and 10 are diamonds (200), 3 and 51 are spades (300), and
    // 40 is clubs (400).
    const std::array<int, 5> cards{2, 3, 10, 40, 51}, suits{200, 300, 200, 400, 300};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(state.HandCards[k], cards[k - 1]);
        EXPECT_EQ(state.HandSuits[k], suits[k - 1]);
    }
    ClassifyHand(state);
    EXPECT_EQ(state.HandCategory, kOnePair);
}

TEST(OrderHand, ExchangesEqualTheInversions) {
    GameState ascending = WithHand({1, 9, 20, 33, 52});
    EXPECT_EQ(OrderHand(ascending), 0);
    EXPECT_EQ(ascending.HandCards, WithHand({1, 9, 20, 33, 52}).HandCards);

    GameState descending = WithHand({52, 33, 20, 9, 1});
    // Reversed, all 5 × 4 / 2 = 10 pairs of cards are out of order, so the count equals one
    // exchange per inversion.
    EXPECT_EQ(OrderHand(descending), 10);
    EXPECT_EQ(descending.HandCards, ascending.HandCards);
    EXPECT_EQ(descending.HandSuits, ascending.HandSuits);
}

struct HandCase {
    const char* name;
    const char* cards;
    int category;
    // gtest prints a failing parameter as its card text instead of raw bytes.
    friend void PrintTo(const HandCase& c, std::ostream* out) { *out << c.cards; }
};

class Classify : public ::testing::TestWithParam<HandCase> {};

TEST_P(Classify, GivesTheCategory) {
    GameState state = WithHand(Cards(GetParam().cards));
    OrderHand(state);
    ClassifyHand(state);
    EXPECT_EQ(state.HandCategory, GetParam().category) << GetParam().cards;
}

// An ace only runs high here: A-2-3-4-5 is a flush when suited and nothing otherwise, and
// K-A-2-3-4 is not a run. The pairs and triples are placed at each end and in the middle of the
// ordered hand, and the lambda names each case by its name field.
INSTANTIATE_TEST_SUITE_P(
    Hands, Classify,
    ::testing::Values(HandCase{"LowStraightFlush", "2H 3H 4H 5H 6H", kStraightFlush},
                      HandCase{"RoyalFlush", "TH JH QH KH AH", kStraightFlush},
                      HandCase{"AceLowSuitedIsFlush", "AH 2H 3H 4H 5H", kFlush},
                      HandCase{"AceLowMixedIsNothing", "AH 2D 3H 4H 5H", kNothing},
                      HandCase{"KingAceTwoIsNoStraight", "KH AD 2S 3C 4H", kNothing},
                      HandCase{"NineToKingMixed", "9H TD JH QH KH", kStraight},
                      HandCase{"TenToAceMixed", "TC JD QS KH AH", kStraight},
                      HandCase{"FlushNotRunning", "2H 4H 5H 7H AH", kFlush},
                      HandCase{"FullHouseTripleLow", "2H 2D 2S 3H 3D", kFullHouse},
                      HandCase{"FullHouseTripleHigh", "2H 2D 3H 3D 3S", kFullHouse},
                      HandCase{"FourOddCardAbove", "2H 2D 2S 2C AC", kFourOfAKind},
                      HandCase{"FourOddCardBelow", "2H AH AD AS AC", kFourOfAKind},
                      HandCase{"TwoPairsOddFirst", "2H 5D 5S 9H 9C", kTwoPairs},
                      HandCase{"TwoPairsOddMiddle", "5D 5S 7C 9H 9C", kTwoPairs},
                      HandCase{"TwoPairsOddLast", "5D 5S 9H 9C KD", kTwoPairs},
                      HandCase{"ThreeOfAKind", "7H 7D 7S 2C KD", kThreeOfAKind},
                      HandCase{"ThreeOfAKindHigh", "2C 3D AH AD AS", kThreeOfAKind},
                      HandCase{"OnePairUnsorted", "KD 4S KH 9C 2H", kOnePair},
                      HandCase{"Nothing", "2H 5D 9S JC KD", kNothing}),
    [](const auto& info) { return info.param.name; });

TEST(Classify, EveryHandOfTheDeckCountsAsExpected) {
    // The nine counts, indexed by category code, sum to C(52, 5) = 2,598,960. There are only nine
    // runs (2-6 up to T-A), so 36 is nine runs times four suits, and 9,180 is 9 × 4^5 less those
    // 36.
    EXPECT_EQ(testkit::CountEveryHand(), (std::array<long, 9>{1'303'560, 1'098'240, 123'552, 54'912,
                                                              5'112, 9'180, 3'744, 624, 36}));
}

}  // namespace
}  // namespace quintel
