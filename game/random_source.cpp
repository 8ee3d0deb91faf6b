// SPDX-License-Identifier: MIT
// The clock-seeded random source of the deal.
#include "random_source.h"

#include <chrono>
#include <limits>
#include <utility>

namespace quintel {

std::uint32_t TimeOfDayMillis() {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return static_cast<std::uint32_t>(ms % (24LL * 60 * 60 * 1000));
}

ClockRandom::ClockRandom(std::function<std::uint32_t()> clock) : clock_(std::move(clock)) {
    Seed();
}

void ClockRandom::Seed() { engine_.seed(clock_()); }

std::uint32_t ClockRandom::Draw(std::uint32_t bound) {
    // Accept only draws below the largest multiple of bound, so every residue is equally likely.
    constexpr std::uint64_t range = std::uint64_t{std::numeric_limits<std::uint32_t>::max()} + 1;
    const std::uint64_t limit = range - range % bound;
    std::uint64_t x;
    do {
        x = engine_();
    } while (x >= limit);
    return static_cast<std::uint32_t>(x % bound);
}

}  // namespace quintel
