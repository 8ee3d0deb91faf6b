// SPDX-License-Identifier: MIT
// Counts of hands containing each small set of cards, and the deals up to renaming suits.
#include "deck_odds.h"

#include <algorithm>
#include <bit>
#include <functional>

#include "category_table.h"

namespace quintel {

namespace {

// The subset of the ascending cards chosen by the bits of subset, and its index: a set of cards
// c1 < .. < ct (0-based) has the index C(c1, 1) + .. + C(ct, t) among the sets of its size.
int SubsetIndex(const std::array<int, kHandSize>& ascending, unsigned subset) {
    int index = 0, t = 0;
    for (int i = 0; i < kHandSize; ++i) {
        if (subset >> i & 1) index += kChoose[ascending[i]][++t];
    }
    return index;
}

// Category of five ascending 0-based cards.
std::uint8_t CategoryOf(const CategoryTable& categories, const std::array<int, kHandSize>& c) {
    const int suit = SuitOf(c[0] + 1);
    bool oneSuit = true;
    int key = 0;
    unsigned ranks = 0;
    for (const int card : c) {
        oneSuit = oneSuit && SuitOf(card + 1) == suit;
        key = key * kRanks + RankOf(card + 1);
        ranks |= 1u << RankOf(card + 1);
    }
    return oneSuit ? categories.OneSuit(ranks) : categories.Mixed(key);
}

// Every set of t cards, ascending, in the first t places of the array.
template <typename Visit>
void EverySet(int t, Visit visit) {
    std::array<int, kHandSize> c{0, 1, 2, 3, 4};
    for (;;) {
        visit(c);
        int i = t - 1;
        while (i >= 0 && c[i] == kDeckSize - t + i) --i;
        if (i < 0) return;
        ++c[i];
        for (int j = i + 1; j < t; ++j) c[j] = c[j - 1] + 1;
    }
}

}  // namespace

DeckOdds::DeckOdds() {
    for (int t = 0; t < kHandSize; ++t) containing_[t].resize(kChoose[kDeckSize][t]);
    const CategoryTable& categories = CategoryTable::Get();
    EverySet(kHandSize, [&](const std::array<int, kHandSize>& c) {
        const std::uint8_t category = CategoryOf(categories, c);
        for (int j = 0; j < kHandSize; ++j) {
            ++containing_[kHandSize - 1][SubsetIndex(c, (kHolds - 1) & ~(1u << j))][category];
        }
    });
    // A hand of five holding a set of t - 1 cards holds 5 - (t - 1) of its sets of t that
    // contain that set, so the counts of the smaller sets follow from those of the larger.
    for (int t = kHandSize - 1; t >= 1; --t) {
        EverySet(t, [&](const std::array<int, kHandSize>& c) {
            const Counts& larger = containing_[t][SubsetIndex(c, (1u << t) - 1)];
            for (int j = 0; j < t; ++j) {
                Counts& smaller = containing_[t - 1][SubsetIndex(c, ((1u << t) - 1) & ~(1u << j))];
                for (std::size_t k = 0; k < smaller.size(); ++k) smaller[k] += larger[k];
            }
        });
        for (Counts& counts : containing_[t - 1]) {
            for (std::int32_t& n : counts) n /= kHandSize - (t - 1);
        }
    }
}

HoldTable DeckOdds::HoldOutcomes(const DealtHand& hand) const {
    // Slot order is kept in the masks; the indices want the cards ascending.
    std::array<int, kHandSize> order{0, 1, 2, 3, 4};
    std::sort(order.begin(), order.end(), [&](int a, int b) { return hand[a] < hand[b]; });
    std::array<int, kHandSize> ascending{};
    for (int i = 0; i < kHandSize; ++i) ascending[i] = hand[order[i]] - 1;

    HoldTable holds;
    for (unsigned sorted = 0; sorted < kHolds; ++sorted) {
        unsigned mask = 0;
        for (int i = 0; i < kHandSize; ++i) mask |= (sorted >> i & 1) << order[i];
        auto& finals = holds[mask].finals;
        if (sorted + 1 == kHolds) {
            finals[CategoryOf(CategoryTable::Get(), ascending)] = 1;
            continue;
        }
        const Counts& counts = containing_[std::popcount(sorted)][SubsetIndex(ascending, sorted)];
        std::copy(counts.begin(), counts.end(), finals.begin());
    }
    // From "contains the held cards" to "meets the hand in exactly the held cards".
    for (int k = 0; k < kHandSize; ++k) {
        for (int mask = 0; mask < kHolds; ++mask) {
            if (mask >> k & 1) continue;
            for (std::size_t c = 0; c < kCategories; ++c) {
                holds[mask].finals[c] -= holds[mask | 1 << k].finals[c];
            }
        }
    }
    return holds;
}

std::vector<SuitClass> SuitClasses() {
    std::vector<SuitClass> classes;
    EverySet(kHandSize, [&](const std::array<int, kHandSize>& c) {
        std::array<unsigned, kSuits> ranks{};
        for (const int card : c) ranks[SuitOf(card + 1)] |= 1u << RankOf(card + 1);
        // The class's one member whose suits' rank sets fall from hearts to clubs.
        if (!std::is_sorted(ranks.begin(), ranks.end(), std::greater<>())) return;
        int renamings = 24;
        for (int s = 0, run = 1; s < kSuits; ++s) {
            run = s > 0 && ranks[s] == ranks[s - 1] ? run + 1 : 1;
            renamings /= run;
        }
        DealtHand hand{};
        for (int i = 0; i < kHandSize; ++i) hand[i] = c[i] + 1;
        classes.push_back({hand, renamings});
    });
    return classes;
}

}  // namespace quintel
