// SPDX-License-Identifier: MIT
// Numbers as the game shows and stores them: plain decimal, "-" when negative.
#pragma once

#include <cstdint>
#include <string>

namespace quintel {

inline std::string DecimalText(std::int32_t value) { return std::to_string(value); }

}  // namespace quintel
