// SPDX-License-Identifier: MIT
// Ordering the hand by card number and classifying it into a category code 0..8.
#include <utility>

#include "card.h"
#include "round.h"

namespace quintel {

int OrderHand(GameState& state) {
    int exchanges = 0;
    for (int k = 1; k < kHandSize;) {
        if (state.HandCards[k] > state.HandCards[k + 1]) {
            std::swap(state.HandCards[k], state.HandCards[k + 1]);
            std::swap(state.HandSuits[k], state.HandSuits[k + 1]);
            ++exchanges;
            k = 1;
        } else {
            ++k;
        }
    }
    return exchanges;
}

namespace {

// Slot pairs and triples in the order the tests visit them.
constexpr int kPairs[10][2] = {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3},
                               {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}};
constexpr int kTriples[10][3] = {{1, 2, 3}, {1, 2, 4}, {1, 2, 5}, {1, 3, 4}, {1, 3, 5},
                                 {1, 4, 5}, {2, 3, 4}, {2, 3, 5}, {2, 4, 5}, {3, 4, 5}};

constexpr bool Disjoint(const int (&a)[2], const int (&b)[2]) {
    return a[0] != b[0] && a[0] != b[1] && a[1] != b[0] && a[1] != b[1];
}

}  // namespace

// Every test that holds overwrites the code left by the ones before it, so their order
// decides the result. On a sorted hand the net effect is the usual ranking, ace high only.
void ClassifyHand(GameState& state) {
    int r[kHandSize + 1] = {};
    for (int k = 1; k <= kHandSize; ++k) r[k] = CardRank(state.HandCards[k]);
    const auto same = [&r](const int(&p)[2]) { return r[p[0]] == r[p[1]]; };

    HandCategoryCode category = kNothing;
    for (const auto& p : kPairs) {
        if (same(p)) category = kOnePair;
    }
    for (const auto& first : kPairs) {
        for (const auto& second : kPairs) {
            if (Disjoint(first, second) && same(first) && same(second)) category = kTwoPairs;
        }
    }
    for (const auto& t : kTriples) {
        if (r[t[0]] == r[t[1]] && r[t[0]] == r[t[2]]) category = kThreeOfAKind;
    }
    for (std::uint16_t suit = 100; suit <= 400; suit += 100) {
        bool all = true;
        for (int k = 1; k <= kHandSize; ++k) all = all && state.HandSuits[k] == suit;
        if (all) category = kFlush;
    }
    for (const auto& t : kTriples) {
        int pair[2];
        int n = 0;
        for (int k = 1; k <= kHandSize; ++k) {
            if (k != t[0] && k != t[1] && k != t[2]) pair[n++] = k;
        }
        if (r[t[0]] == r[t[1]] && r[pair[0]] == r[pair[1]] && r[t[0]] == r[t[2]])
            category = kFullHouse;
    }
    if (r[1] + 1 == r[2] && r[2] + 1 == r[3] && r[3] + 1 == r[4] && r[4] + 1 == r[5]) {
        category = category == kFlush ? kStraightFlush : kStraight;
    }
    if (r[2] == r[3] && r[3] == r[4] && r[4] == r[5]) category = kFourOfAKind;
    if (r[2] == r[3] && r[3] == r[4] && r[1] == r[2]) category = kFourOfAKind;
    state.HandCategory = category;
}

}  // namespace quintel
