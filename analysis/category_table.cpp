// SPDX-License-Identifier: MIT
// Filling the category table from ClassifyHand, one representative hand per rank pattern.
#include "category_table.h"

#include <bit>

#include "card.h"
#include "game_state.h"
#include "round.h"

namespace quintel {

namespace {

std::uint8_t Classified(const std::array<int, kHandSize>& cards) {
    GameState state;
    for (int k = 1; k <= kHandSize; ++k) {
        state.HandCards[k] = static_cast<std::uint8_t>(cards[k - 1]);
        state.HandSuits[k] = SuitCode(cards[k - 1]);
    }
    OrderHand(state);
    ClassifyHand(state);
    return state.HandCategory;
}

}  // namespace

const CategoryTable& CategoryTable::Get() {
    static const CategoryTable table;
    return table;
}

CategoryTable::CategoryTable() : mixed_(kPow13[5]), byMask_(1u << kRanks) {
    // The card in place j takes suit j mod 4: equal ranks stand in adjacent places, so their
    // cards differ, and places 0 and 1 differ in suit, so the hand is never of one suit.
    std::array<int, kHandSize> r{};
    for (r[0] = 0; r[0] < kRanks; ++r[0])
        for (r[1] = r[0]; r[1] < kRanks; ++r[1])
            for (r[2] = r[1]; r[2] < kRanks; ++r[2])
                for (r[3] = r[2]; r[3] < kRanks; ++r[3])
                    for (r[4] = r[3]; r[4] < kRanks; ++r[4]) {
                        if (r[0] == r[4]) continue;  // five of one rank are no hand
                        std::array<int, kHandSize> cards{};
                        int key = 0;
                        for (int j = 0; j < kHandSize; ++j) {
                            cards[j] = CardOf(r[j], j % kSuits);
                            key = key * kRanks + r[j];
                        }
                        mixed_[key] = Classified(cards);
                    }
    for (unsigned mask = 0; mask < byMask_.size(); ++mask) {
        if (std::popcount(mask) != kHandSize) continue;
        std::array<int, kHandSize> hearts{};
        int key = 0, j = 0;
        for (int rank = 0; rank < kRanks; ++rank) {
            if (!(mask >> rank & 1)) continue;
            hearts[j++] = CardOf(rank, 0);
            key = key * kRanks + rank;
        }
        byMask_[mask] = {mixed_[key], Classified(hearts)};
    }
}

}  // namespace quintel
