// SPDX-License-Identifier: MIT
// The worth of every hold, by counting rank patterns of the draw instead of single draws.
#include "best_hold.h"

#include <bit>
#include <stdexcept>

#include "category_table.h"
#include "pay_table.h"

namespace quintel {

std::int64_t HoldOutcome::Sets() const {
    std::int64_t sets = 0;
    for (const std::int64_t n : finals) sets += n;
    return sets;
}

std::int64_t HoldOutcome::WinSum() const {
    std::int64_t sum = 0;
    for (std::size_t c = 0; c < finals.size(); ++c) sum += finals[c] * kPayTable[c].win;
    return sum;
}

namespace {

// One hold: the held ranks and the unseen cards of each rank. Walking the ranks upwards,
// each step draws m of the rank's unseen cards in C(unseen, m) ways and appends the held
// and drawn cards of the rank to the key of the final ranks.
struct RankWalk {
    const CategoryTable& categories;
    std::int64_t* finals;
    int held[kRanks] = {}, unseen[kRanks] = {};
    int heldAbove[kRanks + 1] = {}, keyAbove[kRanks + 1] = {}, unseenAbove[kRanks + 1] = {};

    void Walk(int r, int left, int key, std::int64_t ways) const {
        if (left == 0) {
            key = key * kPow13[heldAbove[r]] + keyAbove[r];
            finals[categories.Mixed(key)] += ways;
            return;
        }
        if (unseenAbove[r] < left) return;
        const int most = unseen[r] < left ? unseen[r] : left;
        for (int m = 0; m <= most; ++m) {
            const int t = held[r] + m;
            Walk(r + 1, left - m, key * kPow13[t] + r * kRepeat[t], ways * kChoose[unseen[r]][m]);
        }
    }
};

// Draws all of one suit were counted as mixed suits above; each moves to its suited category.
void MoveSuited(const CategoryTable& categories, unsigned heldRanks, unsigned unseenRanks, int left,
                HoldOutcome& out) {
    if (left == 0) {
        --out.finals[categories.MixedRanks(heldRanks)];
        ++out.finals[categories.OneSuit(heldRanks)];
        return;
    }
    for (unsigned rest = unseenRanks; std::popcount(rest) >= left; rest &= rest - 1) {
        const unsigned low = rest & (~rest + 1);
        MoveSuited(categories, heldRanks | low, rest & ~low, left - 1, out);
    }
}

}  // namespace

HoldTable HoldOutcomes(const DealtHand& hand) {
    const CategoryTable& categories = CategoryTable::Get();
    std::array<int, kRanks> dealt{};
    std::array<unsigned, kSuits> dealtOfSuit{};
    for (const int n : hand) {
        ++dealt[RankOf(n)];
        dealtOfSuit[SuitOf(n)] |= 1u << RankOf(n);
    }
    HoldTable holds;
    for (int mask = 0; mask < kHolds; ++mask) {
        RankWalk walk{categories, holds[mask].finals.data()};
        unsigned heldRanks = 0, heldSuits = 0;
        int kept = 0;
        for (int k = 0; k < kHandSize; ++k) {
            if (!(mask >> k & 1)) continue;
            ++walk.held[RankOf(hand[k])];
            heldRanks |= 1u << RankOf(hand[k]);
            heldSuits |= 1u << SuitOf(hand[k]);
            ++kept;
        }
        for (int r = kRanks - 1; r >= 0; --r) {
            walk.unseen[r] = kSuits - dealt[r];
            walk.heldAbove[r] = walk.heldAbove[r + 1] + walk.held[r];
            walk.keyAbove[r] =
                r * kRepeat[walk.held[r]] * kPow13[walk.heldAbove[r + 1]] + walk.keyAbove[r + 1];
            walk.unseenAbove[r] = walk.unseenAbove[r + 1] + walk.unseen[r];
        }
        walk.Walk(0, kHandSize - kept, 0, 1);
        if (std::popcount(heldSuits) > 1) continue;
        for (int s = 0; s < kSuits; ++s) {
            if (heldSuits == 0 || heldSuits == 1u << s) {
                MoveSuited(categories, heldRanks, ~dealtOfSuit[s] & ((1u << kRanks) - 1),
                           kHandSize - kept, holds[mask]);
            }
        }
    }
    return holds;
}

int ChooseHold(const HoldTable& holds) {
    int best = 0;
    for (int mask = 1; mask < kHolds; ++mask) {
        const HoldOutcome &a = holds[mask], &b = holds[best];
        const std::int64_t lhs = a.WinSum() * b.Sets(), rhs = b.WinSum() * a.Sets();
        if (lhs > rhs ||
            (lhs == rhs && std::popcount(unsigned(mask)) > std::popcount(unsigned(best)))) {
            best = mask;
        }
    }
    return best;
}

DealtHand DealtHandOf(const GameState& state) {
    DealtHand hand{};
    std::uint64_t seen = 0;
    for (int k = 1; k <= kHandSize; ++k) {
        const int n = state.HandCards[k];
        if (n < 1 || n > kDeckSize || (seen >> n & 1)) {
            throw std::invalid_argument("the hand does not hold five different cards 1..52");
        }
        seen |= std::uint64_t{1} << n;
        hand[k - 1] = n;
    }
    return hand;
}

int BestHold(const GameState& state) { return ChooseHold(HoldOutcomes(DealtHandOf(state))); }

}  // namespace quintel
