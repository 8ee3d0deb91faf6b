// SPDX-License-Identifier: MIT
// An exact fraction as the game writes it: fixed decimals after a decimal comma, rounded half up.
#pragma once

#include <cstdint>
#include <string>

namespace quintel {

// numerator / denominator with `decimals` digits after the comma, for 0 <= numerator,
// 0 < denominator < 4 * 10^14 and decimals <= 4: FractionText(7, 8, 2) is "0,88", and
// FractionText(100 * 15511881211, 19315145850, 4) is "80,3094".
std::string FractionText(std::int64_t numerator, std::int64_t denominator, int decimals);

}  // namespace quintel
