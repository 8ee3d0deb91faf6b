// SPDX-License-Identifier: MIT
// What each hand category shows and pays, indexed by its code.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game_state.h"

namespace quintel {

struct Payout {
    std::string_view text;  // UTF-8
    std::int32_t win;       // added to the credit, and shown as the win
};

// What the result shows before the first settlement of a run.
inline constexpr std::string_view kNoResultText = "-";

inline constexpr std::array<Payout, kCategories> kPayTable{{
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
