// SPDX-License-Identifier: MIT
// GameState: everything one run of the game knows. One instance per window, owned by its
// controller; a new run resets it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "slots.h"

namespace quintel {

inline constexpr int kDeckSize = 52;
inline constexpr int kHandSize = 5;
inline constexpr std::int32_t kStartCredit = 1000;
inline constexpr std::int32_t kStake = 100;

// The codes are not in the usual order of hands: flush (4) ranks below straight (5).
enum HandCategoryCode : std::uint8_t {
    kNothing = 0,
    kOnePair = 1,
    kTwoPairs = 2,
    kThreeOfAKind = 3,
    kFlush = 4,
    kStraight = 5,
    kFullHouse = 6,
    kFourOfAKind = 7,
    kStraightFlush = 8,
};
inline constexpr std::size_t kCategories = kStraightFlush + 1;

// The member initialisers are the start-up values. Invariant after every deal:
// DeckSuits[p] == SuitCode(DeckCards[p]) and HandSuits[k] == SuitCode(HandCards[k]).
struct GameState {
    Slots<std::uint16_t, kDeckSize> DeckCards;  // card number at each deck position; 52 is the top
    Slots<std::uint16_t, kDeckSize> DeckSuits;
    std::uint8_t DrawCounter = 0;  // cards handed out this round: 5..10 after a deal
    Slots<std::uint8_t, kHandSize> HandCards;
    HandCategoryCode HandCategory = kNothing;  // set by ClassifyHand
    bool RecordShown = false;                  // the first timer tick has shown the record
    Slots<std::uint16_t, kHandSize> HandSuits;
    std::int32_t Credit = kStartCredit;
};

}  // namespace quintel
