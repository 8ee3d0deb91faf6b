// SPDX-License-Identifier: MIT
// A settled round's hold against every other: the holds ranked by expected win, what the
// player's hold cost against the best, and the tally of a run's rounds.
#pragma once

#include <array>
#include <cstdint>
#include <numeric>

#include "best_hold.h"
#include "category_table.h"

namespace quintel {

// Every hold's count of replacement sets, C(47, drawn), divides this one number, so the
// expected win of any hold is a whole number of 1/kWorthUnit credits and sums stay exact.
inline constexpr std::int64_t kWorthUnit = [] {
    std::int64_t unit = 1;
    for (int drawn = 0; drawn <= kHandSize; ++drawn) {
        unit = std::lcm(unit, std::int64_t{kChoose[kDeckSize - kHandSize][drawn]});
    }
    return unit;
}();

// The expected win of a hold, in credits for the stake of one round, times kWorthUnit.
using Worth = std::int64_t;
Worth ExpectedWin(const HoldOutcome& hold);

struct RankedHold {
    int keep = 0;  // keep-mask
    Worth worth = 0;
    int rank = 0;  // 1 + how many holds are worth more: equal worths share their rank
};

struct RoundReview {
    DealtHand dealt{};
    int kept = 0;  // the player's keep-mask: the cards not ticked at the exchange
    // Best first; among equal worths the hint's order (most cards kept, then the smaller
    // mask), so that ranking[0] is the hold the hint ticks for.
    std::array<RankedHold, kHolds> ranking{};
    int keptPlace = 0;  // the player's hold is ranking[keptPlace]

    const RankedHold& Best() const { return ranking[0]; }
    const RankedHold& Kept() const { return ranking[keptPlace]; }
    // Ties with the best count as best.
    bool KeptBest() const { return Kept().rank == 1; }
    // What the player's hold gave away against the best; 0 when it was one of the best.
    Worth Cost() const { return Best().worth - Kept().worth; }
};

// `holds` the outcomes of the 32 holds of `dealt`; ReviewRound computes them.
RoundReview ReviewHolds(const DealtHand& dealt, const HoldTable& holds, int kept);
RoundReview ReviewRound(const DealtHand& dealt, int kept);

// The rounds of one run so far; a new run starts a fresh tally.
struct RunTally {
    std::int64_t rounds = 0;
    std::int64_t bestRounds = 0;  // rounds in which the player kept one of the best holds
    // What the holds of the other rounds gave away, each rounded half up to the hundredth of a
    // credit as a round's verdict shows it, summed in hundredths: the costs a player saw add up
    // to it.
    std::int64_t shownCost = 0;
    std::int64_t wins = 0;  // credits paid out by the settlements
    Worth keptWorth = 0;    // the expected wins of the player's holds, summed

    // A settled round: its review and the win its settlement paid.
    void Add(const RoundReview& review, std::int32_t win);
};

}  // namespace quintel
