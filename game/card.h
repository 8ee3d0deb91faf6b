// SPDX-License-Identifier: MIT
// The card model: card numbers 1..52, their ranks and suit codes, and picture numbers.
#pragma once

#include <cstdint>

namespace quintel {

// Cards run by rank first, suit second: 1..4 are the twos, 49..52 the aces;
// within a rank hearts, diamonds, spades, clubs.
using CardNumber = std::uint8_t;

// Rank index 1 (two) .. 13 (ace).
constexpr int CardRank(int n) { return (n + 3) / 4; }

// 100 hearts, 200 diamonds, 300 spades, 400 clubs.
constexpr std::uint16_t SuitCode(int n) {
    return static_cast<std::uint16_t>(((n - 1) % 4 + 1) * 100);
}

// Picture number of a 16-bit deck value. The strict tests and their order are part of
// the contract: 400 becomes 100, 300 becomes 100, and 1..100 come back unchanged.
constexpr std::uint16_t CardPictureNumber(std::uint16_t v) {
    if (v > 400) v = static_cast<std::uint16_t>(v - 400);
    if (v > 300) v = static_cast<std::uint16_t>(v - 300);
    if (v > 200) v = static_cast<std::uint16_t>(v - 200);
    if (v > 100) v = static_cast<std::uint16_t>(v - 100);
    return v;
}

}  // namespace quintel
