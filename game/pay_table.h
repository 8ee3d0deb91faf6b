// SPDX-License-Identifier: MIT
// The hand categories and what each pays.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quintel {

// The codes are not in the usual order of hands: flush (4) ranks below straight (5).
enum HandCategoryCode : std::uint8_t {
    kNothing = 0,
    kOnePair = 1,
    kTwoPairs = 2,
    kThreeOfAKind = 3,
    kFlush = 4,
    kStraight = 5,
    kFullHouse = 6,
    kFourOfAKind = 7,
    kStraightFlush = 8,
};

struct Payout {
    std::string_view text;  // UTF-8
    std::int32_t win;       // added to the credit, and shown as the win
};

inline constexpr std::array<Payout, 9> kPayTable{{
    {"Sie haben nichts", 0},
    {"1 Paar", 50},
    {"2 Paar", 100},
    {"Drilling", 200},
    {"Flach", 300},
    {"Straße", 600},
    {"Full House", 900},
    {"4 Gleiche", 1300},
    {"Farbstraße", 5000},
}};

}  // namespace quintel
