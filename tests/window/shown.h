// SPDX-License-Identifier: MIT
// What the window shows of the hands that draws.h deals, as the toolkits' tests and the
// controller's read it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "draws.h"

namespace quintel::testkit {

// What the state table says of the controls the handlers change, as a toolkit's test reads them.
struct Expected {
    bool button1;
    bool button2;
    bool boxes;
    bool label3;
    bool label8;
    std::string label2;
    std::string label4;
    std::string label6;
    std::string label10;
    std::vector<int> cards;  // picture in hand slots 1..5; empty: none in view
};

// At start-up, waiting for the first deal, with the record of 1000 shown.
inline const Expected kStartUp{true, false, false, false, false, "1000", "-", "0", "1000", {}};

// With every draw 0: the deal, its settlement after the card in slot 2 was exchanged, and the
// next deal.
inline const Expected kDealtZeros{false, true, true, true,   false,
                                  "900", "-",  "0",  "1000", {49, 48, 47, 46, 45}};
inline const Expected kThreeKings{true,   false,      false, false,  false,
                                  "1100", "Drilling", "200", "1100", {49, 43, 47, 46, 45}};
inline const Expected kDealtAfterThreeKings{
    false, true, true, true, false, "1000", "Drilling", "200", "1100", {49, 48, 47, 46, 45}};

// With the hands of nothing: the deal; after ten rounds the credit is used up, and the next
// Start loses.
inline const Expected kDealtNothing{false, true, true, true,   false,
                                    "900", "-",  "0",  "1000", {1, 51, 19, 25, 31}};
inline const Expected kSpentOnNothing{
    true, false, false, false, false, "0", "Sie haben nichts", "0", "1000", {1, 51, 19, 25, 31}};
inline const Expected kLostOnNothing{false, false,  false, false, true, "0", "Sie haben nichts",
                                     "0",   "1000", {}};

// After the deal of kZeros, the box that has the focus when the player clicks into a window
// beside the game and closes it there: that box has the focus again, where Return exchanges
// nothing ticked and settles four kings. The controller's focus cases decide it for every way of
// closing; the toolkits' tests replay it to see their windows' close reach the controller and
// its answer reach the box.
inline constexpr int kBoxFocusedBeside = 3;
inline const std::string kSettledFromThatBox = "4 Gleiche";

// Calls of ShowCardPicture: three cards placed and shown, then picture numbers that name no card
// (0, the card backs 53, 255), which change nothing.
struct PictureCall {
    std::uint16_t left, top;
    std::uint8_t n;
    bool visible;
};
inline constexpr PictureCall kPictureCalls[] = {{24, 8, 1, true},   {408, 8, 52, true},
                                                {216, 8, 37, true}, {8, 128, 0, false},
                                                {24, 8, 53, true},  {312, 8, 255, true}};

}  // namespace quintel::testkit
