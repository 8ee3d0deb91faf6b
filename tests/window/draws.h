// SPDX-License-Identifier: MIT
// The scripted draws the window's tests deal with, and what they deal.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quintel::testkit {

// Every draw 0: each pass rotates the deck by one, and the deal is 49, 48, 47, 46, 45 (ace of
// hearts, four kings); ticking slot 2 brings 43: three kings.
inline const std::vector<std::uint32_t> kZeros{0};

// Draws 0, 6, 12, ...: deals 1, 51, 19, 25, 31, a hand of nothing.
inline std::vector<std::uint32_t> NothingHands() {
    std::vector<std::uint32_t> draws;
    for (std::uint32_t i = 0; i < 156; ++i) draws.push_back(6 * i % 51);
    return draws;
}

// Draws 0, 2, 4, ...: deals 2S TH 7H 8D TD, a pair of tens.
inline std::vector<std::uint32_t> PairOfTens() {
    std::vector<std::uint32_t> draws;
    for (std::uint32_t i = 0; i < 3 * 52; ++i) draws.push_back(2 * i);
    return draws;
}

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

// With every draw 0: the deal, and its settlement after the card in slot 2 was exchanged.
inline const Expected kDealtZeros{false, true, true, true,   false,
                                  "900", "-",  "0",  "1000", {49, 48, 47, 46, 45}};
inline const Expected kThreeKings{true,   false,      false, false,  false,
                                  "1100", "Drilling", "200", "1100", {49, 43, 47, 46, 45}};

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
