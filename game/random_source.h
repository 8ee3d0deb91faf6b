// SPDX-License-Identifier: MIT
// The random source of the deal: reseeded from the clock at every deal, bounded uniform draws.
#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace quintel {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void Seed() = 0;
    // Uniform over 0..bound-1; bound >= 1.
    virtual std::uint32_t Draw(std::uint32_t bound) = 0;
};

// Milliseconds since midnight (UTC) of the system clock.
std::uint32_t TimeOfDayMillis();

// mt19937 seeded from a clock reading. The bounded draw is written out by hand
// (rejection sampling) so the same reading gives the same deck with every compiler.
class ClockRandom final : public RandomSource {
public:
    explicit ClockRandom(std::function<std::uint32_t()> clock = TimeOfDayMillis);
    void Seed() override;
    std::uint32_t Draw(std::uint32_t bound) override;

private:
    std::function<std::uint32_t()> clock_;
    std::mt19937 engine_;
};

}  // namespace quintel
