// SPDX-License-Identifier: MIT
// Where card pictures go: the five hand slots' frames and the hidden parking place.
#pragma once

#include <cstdint>

namespace quintel {

inline constexpr std::uint16_t kSlotTop = 8;
// Where hidden pictures wait: where the window puts them at start and the deal takes them back.
inline constexpr std::uint16_t kParkLeft = 8;
inline constexpr std::uint16_t kParkTop = 128;

// Left edge of hand slot k (1..5): 24, 120, 216, 312, 408.
constexpr std::uint16_t SlotLeft(int k) { return static_cast<std::uint16_t>(24 + 96 * (k - 1)); }

}  // namespace quintel
