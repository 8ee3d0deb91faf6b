// SPDX-License-Identifier: MIT
// The exchange: ticked slots get the next deck cards, from position 46 down, in slot order.
#include <gtest/gtest.h>

#include <ostream>

#include "card.h"
#include "draws.h"
#include "fakes.h"
#include "round.h"

namespace quintel {
namespace {

using testkit::LoggingWindow;
using testkit::ScriptedRandom;

// Checks ExchangeCards after a scripted deal: each ticked slot gets the next deck card, the old
// picture is hidden and parked, the box is cleared, and the buttons switch back. Each
// parameterised case lists the deck position every slot should end with. A kept slot stays at 53 -
// k, and ticked slots take 46, 45 and onward in slot order, whatever order they were ticked in. A
// second test, on the all-zero deck, checks the exact window calls and their order.
struct ExchangeCase {
    const char* name;
    std::vector<int> ticked;
    std::array<int, 5> positions;  // deck position each slot ends with; 53 - k when kept
    friend void PrintTo(const ExchangeCase& c, std::ostream* out) { *out << c.name; }
};

class Exchange : public ::testing::TestWithParam<ExchangeCase> {};

TEST_P(Exchange, ReplacesTickedSlotsFromPosition46Down) {
    GameState state;
    LoggingWindow window;
    // Five scripted draws, the last one repeating, give a deck that is not a plain rotation, so
    // each slot is checked against the copy of the dealt deck.
    ScriptedRandom random({11, 4, 29, 0, 50});
    DealRound(state, window, random);
    const GameState dealt = state;
    for (const int k : GetParam().ticked) window.ticked[k] = true;

    ExchangeCards(state, window);

    for (int k = 1; k <= 5; ++k) {
        const int p = GetParam().positions[k - 1];
        EXPECT_EQ(state.HandCards[k], dealt.DeckCards[p]) << "slot " << k;
        EXPECT_EQ(state.HandSuits[k], SuitCode(state.HandCards[k])) << "slot " << k;
        EXPECT_EQ(window.VisibleHand()[k - 1], state.HandCards[k]) << "slot " << k;
        EXPECT_FALSE(window.ticked[k]);
    }
    for (const int k : GetParam().ticked) {
        // pictures is indexed by card number, so this reads where the replaced card's picture was
        // left: hidden at 8, 128.
        const auto& old = window.pictures[dealt.HandCards[k]];
        EXPECT_FALSE(old.visible);
        EXPECT_EQ(old.left, 8);
        EXPECT_EQ(old.top, 128);
    }
    // DrawCounter advances once per exchanged card, counting up from the 5 of the deal.
    EXPECT_EQ(state.DrawCounter, 5 + GetParam().ticked.size());
    EXPECT_FALSE(window.Enabled(Control::Button2));
    EXPECT_TRUE(window.Enabled(Control::Button1));
    EXPECT_FALSE(window.label3);
    for (int k = 1; k <= 5; ++k) EXPECT_TRUE(window.Enabled(CheckBox(k))) << "still enabled";
}

// slots2and5 lists 5 before 2, yet slot 2 still takes position 46, so the order of ticking does
// not matter.
INSTANTIATE_TEST_SUITE_P(Ticks, Exchange,
                         ::testing::Values(ExchangeCase{"none", {}, {52, 51, 50, 49, 48}},
                                           ExchangeCase{
                                               "all", {1, 2, 3, 4, 5}, {46, 45, 44, 43, 42}},
                                           ExchangeCase{"slots2and5", {5, 2}, {52, 46, 50, 49, 45}},
                                           ExchangeCase{"slot3", {3}, {52, 51, 46, 49, 48}}),
                         [](const auto& info) { return info.param.name; });

TEST(ExchangeAllZero, AllFiveTickedGive43To39) {
    GameState state;
    LoggingWindow window;
    ScriptedRandom random(testkit::kZeros);
    DealRound(state, window, random);
    window.ticked = {false, true, true, true, true, true};
    window.log.clear();
    ExchangeCards(state, window);

    const std::array<int, 5> expected{43, 42, 41, 40, 39};
    // With every draw 0, deck position p holds p - 3, so positions 46 to 42 give cards 43 to 39.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(state.HandCards[k], expected[k - 1]);
    // Per slot: hide the old card, show the new one, clear the box.
    EXPECT_EQ(window.log[0], "picture 49 8 128 hidden");
    EXPECT_EQ(window.log[1], "picture 43 24 8 shown");
    EXPECT_EQ(window.log[2], "CheckBox1 unchecked");
    // Each slot writes three lines, so slot 5's lines start at index 4 × 3 = 12; slots 1 and 5 sit
    // at left 24 and 408, on top 8.
    EXPECT_EQ(window.log[12], "picture 45 8 128 hidden");
    EXPECT_EQ(window.log[13], "picture 39 408 8 shown");
    // Index 15 is just past the five slots' 15 lines, where the round's closing window changes
    // begin.
    EXPECT_EQ(std::vector<std::string>(window.log.begin() + 15, window.log.end()),
              (std::vector<std::string>{"Button2 disabled", "Button1 enabled", "Label3 hidden"}));
}

}  // namespace
}  // namespace quintel
