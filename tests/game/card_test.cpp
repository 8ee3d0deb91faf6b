// SPDX-License-Identifier: MIT
// The card model's tables, and the card text the tests write hands in.
#include "card.h"

#include <gtest/gtest.h>

#include "fakes.h"

namespace quintel {
namespace {

// The cases expect four cards to a rank, so card n has rank (n + 3) / 4: 36 gives 39 / 4 = 9, and
// 37 gives 10.
TEST(CardModel, RanksRunByFourCards) {
    const std::pair<int, int> cases[] = {{1, 1},   {4, 1},   {5, 2},  {36, 9},
                                         {37, 10}, {49, 13}, {52, 13}};
    for (auto [n, rank] : cases) EXPECT_EQ(CardRank(n), rank) << "card " << n;
    // The rank also equals n / 4 + 0.3 rounded, and no card falls halfway between two ranks.
    for (int n = 1; n <= 52; ++n)
        EXPECT_EQ(CardRank(n), static_cast<int>(n / 4.0 + 0.3 + 0.5)) << n;
}

// The cases expect the suit code to repeat every four cards as ((n - 1) % 4 + 1) * 100, so card 52
// gives 400.
TEST(CardModel, SuitsRunHeartsDiamondsSpadesClubs) {
    const std::pair<int, int> cases[] = {{1, 100}, {2, 200}, {3, 300},
                                         {4, 400}, {5, 100}, {52, 400}};
    for (auto [n, suit] : cases) EXPECT_EQ(SuitCode(n), suit) << "card " << n;
}

// The cases expect 100 to come off while the value stays above 100: 300 goes to 200, then stops at
// 100, 999 ends at 99, and 0 stays 0.
TEST(CardModel, PictureNumberStripsSuitOffsetsWithStrictTests) {
    const std::pair<int, int> cases[] = {{1, 1},    {37, 37},  {52, 52},   {100, 100}, {101, 1},
                                         {137, 37}, {252, 52}, {300, 100}, {352, 52},  {400, 100},
                                         {401, 1},  {437, 37}, {999, 99},  {0, 0}};
    for (auto [v, n] : cases)
        EXPECT_EQ(CardPictureNumber(static_cast<std::uint16_t>(v)), n) << "value " << v;
}

// The cases expect card (rank - 1) * 4 + suit; ten of spades, rank 9 and third suit, gives 8 * 4 +
// 3 = 35.
TEST(CardText, NamesRankThenSuitAndRefusesAnythingElse) {
    EXPECT_EQ(testkit::Card("2H"), 1);
    EXPECT_EQ(testkit::Card("TS"), 35);
    EXPECT_EQ(testkit::Card("AC"), 52);
    // Each bad text must throw std::invalid_argument whose message names that exact text.
    for (const char* text : {"", "2", "2X", "1H", "2HH"}) {
        try {
            testkit::Card(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), "not a card: " + std::string(text));
        }
    }
}

}  // namespace
}  // namespace quintel
