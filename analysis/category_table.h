// SPDX-License-Identifier: MIT
// The category of five ranks, with mixed suits or all of one suit, as ClassifyHand gives it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "card.h"
#include "game_state.h"

namespace quintel {

inline constexpr int kRanks = 13;
inline constexpr int kSuits = 4;

// Rank 0 (two) .. 12 (ace) and suit 0 (hearts) .. 3 (clubs) of card number n, and back.
constexpr int RankOf(int n) { return CardRank(n) - 1; }
constexpr int SuitOf(int n) { return SuitCode(n) / 100 - 1; }
constexpr int CardOf(int rank, int suit) { return rank * kSuits + suit + 1; }

// Ranks ascending, the key is the base-13 number they spell; appending a rank r t times
// multiplies the key by kPow13[t] and adds r * kRepeat[t].
// kChoose[n][t] = C(n, t), for n up to a deck and t up to a hand.
inline constexpr auto kChoose = [] {
    std::array<std::array<int, kHandSize + 1>, kDeckSize + 1> c{};
    for (int n = 0; n <= kDeckSize; ++n) {
        c[n][0] = 1;
        for (int t = 1; t <= kHandSize && t <= n; ++t) c[n][t] = c[n - 1][t - 1] + c[n - 1][t];
    }
    return c;
}();

inline constexpr int kPow13[] = {1, 13, 169, 2197, 28561, 371293};
inline constexpr int kRepeat[] = {0, 1, 14, 183, 2380, 30941};

// ClassifyHand reads only the ranks and whether all five suits agree, so one call per rank
// pattern fills the table, and the analysis looks the final hands up in it.
class CategoryTable {
public:
    static const CategoryTable& Get();

    // Five ranks by their key, the suits not all alike.
    std::uint8_t Mixed(int key) const { return mixed_[key]; }
    // Five different ranks as a mask of 13 bits (bit r for rank r), in mixed suits and in one.
    std::uint8_t MixedRanks(unsigned mask) const { return byMask_[mask].mixed; }
    std::uint8_t OneSuit(unsigned mask) const { return byMask_[mask].suited; }

private:
    CategoryTable();
    struct Pair {
        std::uint8_t mixed = 0, suited = 0;
    };
    std::vector<std::uint8_t> mixed_;
    std::vector<Pair> byMask_;
};

}  // namespace quintel
