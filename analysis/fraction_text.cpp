// SPDX-License-Identifier: MIT
// Fixed decimals of an exact fraction, in 64 bits: the whole part first, then the remainder.
#include "fraction_text.h"

#include <cassert>
#include <string>

namespace quintel {

std::string FractionText(std::int64_t numerator, std::int64_t denominator, int decimals) {
    assert(numerator >= 0 && denominator > 0 && decimals >= 0 && decimals <= 4);
    std::int64_t scale = 1;
    for (int d = 0; d < decimals; ++d) scale *= 10;
    std::int64_t whole = numerator / denominator;
    // The remainder is below the denominator, so twice it times 10^4 stays within 64 bits.
    std::int64_t part = (numerator % denominator * scale * 2 + denominator) / (denominator * 2);
    if (part == scale) {  // rounded up to the next whole number
        ++whole;
        part = 0;
    }
    std::string text = std::to_string(whole);
    if (decimals == 0) return text;
    std::string digits = std::to_string(part);
    return text + ',' + std::string(decimals - digits.size(), '0') + digits;
}

}  // namespace quintel
