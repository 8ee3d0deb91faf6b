// SPDX-License-Identifier: MIT
// The stored text as a record, the same rule on every system.
#pragma once

#include <cstdint>
#include <string_view>

namespace quintel {

// The stored text as a record: it ends at its first zero character; leading spaces, an optional
// sign, then the decimal digits up to the first other character, signed, clamped to 32 bits.
// No digits give 0.
std::int32_t RecordFromText(std::string_view text);

}  // namespace quintel
