// SPDX-License-Identifier: MIT
// Where the windows beside the game open, by the one rule of every front end: whole wherever the
// screen holds them, cut only where no place does.
#include <gtest/gtest.h>

#include <optional>

#include "window_placement.h"

namespace quintel {
namespace {

// The main window at the layout's place, and the two windows beside it at their whole sizes.
constexpr Bounds kMain{254, 148, 495, 225};
constexpr int kRulesWidth = 439;
constexpr int kRulesHeight = 683;
constexpr int kAnalysisWidth = 598;
constexpr int kAnalysisHeight = 322;
constexpr int kBar = 15;

bool Apart(const Bounds& a, const Bounds& b) {
    return a.left + a.width + kRulesGap <= b.left || b.left + b.width + kRulesGap <= a.left ||
           a.top + a.height + kRulesGap <= b.top || b.top + b.height + kRulesGap <= a.top;
}

bool Inside(const Bounds& a, const Bounds& screen) {
    return a.left >= screen.left && a.top >= screen.top &&
           a.left + a.width <= screen.left + screen.width &&
           a.top + a.height <= screen.top + screen.height;
}

struct OpenCase {
    const char* name;
    Bounds screen;
    bool rulesFirst;
    Bounds first;   // where the window opened first goes
    Bounds second;  // and the other, beside the game and the first
};

void PrintTo(const OpenCase& c, std::ostream* out) { *out << c.name; }

class BesideTheGameTest : public ::testing::TestWithParam<OpenCase> {};

TEST_P(BesideTheGameTest, OpensEachWholeWhereTheScreenHoldsIt) {
    const OpenCase& c = GetParam();
    const auto place = [&](bool rules, const Bounds* other) {
        return BesideTheGame(kMain, other, rules ? kRulesWidth : kAnalysisWidth,
                             rules ? kRulesHeight : kAnalysisHeight, c.screen, kRulesGap, kBar,
                             kBar);
    };
    const Bounds first = place(c.rulesFirst, nullptr);
    const Bounds second = place(!c.rulesFirst, &first);
    const auto text = [](const Bounds& b) {
        return std::to_string(b.left) + "," + std::to_string(b.top) + " " +
               std::to_string(b.width) + "x" + std::to_string(b.height);
    };
    EXPECT_EQ(text(first), text(c.first));
    EXPECT_EQ(text(second), text(c.second));
    for (const Bounds& placed : {first, second}) {
        EXPECT_TRUE(Apart(placed, kMain));
        EXPECT_TRUE(Inside(placed, c.screen));
    }
    EXPECT_TRUE(Apart(first, second));
}

// The screens, and the first of the two windows opened: the rules, or the analysis.
constexpr Bounds kWide{0, 0, 1920, 1080};
constexpr Bounds k1280x800{0, 0, 1280, 800};
constexpr Bounds k200PercentOf1920x1080{0, 0, 960, 540};
constexpr bool kRules = true, kAnalysis = false;

// clang-format off
const OpenCase kOpenCases[] = {
    // Both beside the game in a row, at its top.
    {"WideScreenRulesFirst", kWide, kRules, {757, 148, 439, 683}, {1204, 148, 598, 322}},
    {"WideScreenAnalysisFirst", kWide, kAnalysis, {757, 148, 598, 322}, {1363, 148, 439, 683}},
    // The rules beside the game, moved up just enough; the analysis below the game, no further
    // right than the game reaches.
    {"RulesThenAnalysisAt1280x800",
     k1280x800, kRules, {757, 117, 439, 683}, {151, 381, 598, 322}},
    // The analysis below the game leaves the room to its right to the rules.
    {"AnalysisThenRulesAt1280x800",
     k1280x800, kAnalysis, {151, 381, 598, 322}, {757, 117, 439, 683}},
    // At 200 % on 1920 x 1080 nothing holds either whole: each is cut in its height alone, whole
    // in its width with the bar beside it, below the game and above it.
    {"RulesThenAnalysisAt200PercentOf1920x1080",
     k200PercentOf1920x1080, kRules, {254, 381, 454, 159}, {254, 0, 613, 140}},
    {"AnalysisThenRulesAt200PercentOf1920x1080",
     k200PercentOf1920x1080, kAnalysis, {254, 381, 613, 159}, {254, 0, 454, 140}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Screens, BesideTheGameTest, ::testing::ValuesIn(kOpenCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quintel
