// SPDX-License-Identifier: MIT
// Ranking the 32 holds of a dealt hand by their exact expected wins.
#include "round_review.h"

#include <algorithm>
#include <bit>

namespace quintel {

// Every hold's Sets() divides kWorthUnit, so the division is exact and the result is the expected
// win scaled by kWorthUnit; keeping all five gives Sets() 1, so the worth is that hand's payout
// times kWorthUnit.
Worth ExpectedWin(const HoldOutcome& hold) { return hold.WinSum() * (kWorthUnit / hold.Sets()); }

RoundReview ReviewHolds(const DealtHand& dealt, const HoldTable& holds, int kept) {
    RoundReview review;
    review.dealt = dealt;
    review.kept = kept;
    for (int mask = 0; mask < kHolds; ++mask) {
        review.ranking[mask] = {mask, ExpectedWin(holds[mask]), 0};
    }
    std::sort(review.ranking.begin(), review.ranking.end(),
              [](const RankedHold& a, const RankedHold& b) {
                  if (a.worth != b.worth) return a.worth > b.worth;
                  const int keptA = std::popcount(unsigned(a.keep));
                  const int keptB = std::popcount(unsigned(b.keep));
                  if (keptA != keptB) return keptA > keptB;
                  return a.keep < b.keep;
              });
    for (int place = 0; place < kHolds; ++place) {
        RankedHold& hold = review.ranking[place];
        // Equal worths stand next to each other after the sort, so a tie copies the rank of the
        // place before it: worths 5, 5, 3 get ranks 1, 1, 3.
        const bool tied = place > 0 && review.ranking[place - 1].worth == hold.worth;
        hold.rank = tied ? review.ranking[place - 1].rank : place + 1;
        // Each mask appears once in the ranking, so keptPlace is set exactly once when kept is in
        // 0..31.
        if (hold.keep == kept) review.keptPlace = place;
    }
    return review;
}

RoundReview ReviewRound(const DealtHand& dealt, int kept) {
    return ReviewHolds(dealt, HoldOutcomes(dealt), kept);
}

void RunTally::Add(const RoundReview& review, std::int32_t win) {
    ++rounds;
    if (review.KeptBest()) ++bestRounds;
    // Rounds the cost half up to hundredths of a credit: 2·cost·100 plus kWorthUnit over
    // 2·kWorthUnit, so a cost of 0.005 credits counts as 1.
    shownCost += (review.Cost() * 100 * 2 + kWorthUnit) / (2 * kWorthUnit);
    wins += win;
    keptWorth += review.Kept().worth;
}

}  // namespace quintel
