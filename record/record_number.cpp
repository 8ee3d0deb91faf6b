// SPDX-License-Identifier: MIT
// Reading a record from its stored text.
#include "record_number.h"

#include <algorithm>
#include <limits>

namespace quintel {

std::int32_t RecordFromText(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos) return 0;
    const bool negative = text[i] == '-';
    if (negative || text[i] == '+') ++i;
    // The magnitude stops growing just past the 32-bit range, so long runs of digits clamp to
    // the nearest bound instead of wrapping.
    constexpr std::int64_t kCap = std::int64_t{1} << 31;
    std::int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = std::min(magnitude * 10 + (text[i] - '0'), kCap);
    }
    using Limits = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(negative ? -magnitude : magnitude, Limits::min(), Limits::max()));
}

}  // namespace quintel
