// SPDX-License-Identifier: MIT
// The exact worth of each of the 32 ways to keep cards of a dealt hand, and the best of them.
#pragma once

#include <array>
#include <cstdint>

#include "game_state.h"

namespace quintel {

// Card numbers 1..52 of hand slots 1..5.
using DealtHand = std::array<int, kHandSize>;

// A hold is a keep-mask: keeping slot k adds 2^(k-1).
inline constexpr int kHolds = 1 << kHandSize;

// Of all sets of replacements from the 47 cards not dealt, each equally likely, how many
// end in each category code.
struct HoldOutcome {
    std::array<std::int64_t, kCategories> finals{};

    std::int64_t Sets() const;
    std::int64_t WinSum() const;  // sum of the payouts over all sets
    friend bool operator==(const HoldOutcome&, const HoldOutcome&) = default;
};
using HoldTable = std::array<HoldOutcome, kHolds>;

// Counts every final hand by its rank pattern and corrects for the draws all of one suit.
HoldTable HoldOutcomes(const DealtHand& hand);

// The highest expected win; among exactly equal ones the hold keeping most cards, then the
// smallest mask. Compared by cross-multiplication, never in floating point.
int ChooseHold(const HoldTable& holds);

// HandCards[1..5] as dealt. Throws std::invalid_argument unless the slots hold five different
// cards 1..52.
DealtHand DealtHandOf(const GameState& state);

// The hint: the keep-mask of the best hold for the hand as dealt.
int BestHold(const GameState& state);

}  // namespace quintel
