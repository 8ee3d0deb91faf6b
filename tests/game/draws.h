// SPDX-License-Identifier: MIT
// The scripted draws the tests deal with, and what they deal.
#pragma once

#include <cstdint>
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

}  // namespace quintel::testkit
