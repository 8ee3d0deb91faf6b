// SPDX-License-Identifier: MIT
// The committed figures of the best play: they add up, a fresh run of the analyser gives them,
// and the best holds of the analysis window's ranking pay them.
#include "best_play_figures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <string>
#include <utility>

#include "deck_odds.h"
#include "game_state.h"
#include "pay_table.h"
#include "round_review.h"

namespace quintel {
namespace {

// num/den in lowest terms: two fractions are equal exactly when these are, and the sums below
// (some 10^12) would overflow 64 bits if multiplied crosswise.
std::pair<std::int64_t, std::int64_t> Lowest(std::int64_t num, std::int64_t den) {
    const std::int64_t g = std::gcd(num, den);
    return {num / g, den / g};
}

TEST(BestPlayFigures, FinalsMakeUpEveryRoundAndTheReturn) {
    std::int64_t common = 1;
    for (const ExactShare& share : kBestPlayFinals) common = std::lcm(common, share.denominator);
    std::int64_t rounds = 0, win = 0;
    for (std::size_t c = 0; c < kBestPlayFinals.size(); ++c) {
        const ExactShare& share = kBestPlayFinals[c];
        rounds += share.numerator * (common / share.denominator);
        win += share.numerator * (common / share.denominator) * kPayTable[c].win;
    }
    EXPECT_EQ(rounds, common) << "the shares of the categories do not add up to 1";
    EXPECT_EQ(Lowest(win, kStake * common),
              Lowest(kBestPlayReturn.numerator, kBestPlayReturn.denominator))
        << "the return is not the mean win of the categories over the stake";
}

TEST(BestPlayFigures, EqualAFreshRunOfTheAnalyser) {
#ifndef QUINTEL_ODDS
    GTEST_SKIP() << "the analyser is not built (configure with -DQUINTEL_BUILD_ODDS=ON)";
#else
    namespace fs = std::filesystem;
    const auto contents = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    std::string folder = (fs::temp_directory_path() / "quintel-odds-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    const fs::path fresh = fs::path(folder) / "best_play_figures.h";
    const std::string command = std::string("'") + QUINTEL_ODDS + "' '" + fresh.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_EQ(contents(fresh), contents(QUINTEL_FIGURES))
        << "analysis/best_play_figures.h differs from a fresh run of " << QUINTEL_ODDS;
    fs::remove_all(folder);
#endif
}

// Over every deal, the hold the review ranks first is worth on average the game's return under
// best play, and it is the hold the hint ticks for.
TEST(BestPlayFigures, AreWhatTheReviewsBestHoldsPay) {
    const DeckOdds odds;
    std::int64_t deals = 0;
    Worth worth = 0;
    for (const SuitClass& suitClass : SuitClasses()) {
        const HoldTable holds = odds.HoldOutcomes(suitClass.hand);
        const int hint = ChooseHold(holds);
        const RoundReview review = ReviewHolds(suitClass.hand, holds, hint);
        ASSERT_EQ(review.Best().keep, hint);
        ASSERT_TRUE(review.KeptBest());
        worth += review.Best().worth * suitClass.deals;
        deals += suitClass.deals;
    }
    EXPECT_EQ(Lowest(worth, deals * kStake * kWorthUnit),
              Lowest(kBestPlayReturn.numerator, kBestPlayReturn.denominator));
}

}  // namespace
}  // namespace quintel
