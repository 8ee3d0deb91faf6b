// SPDX-License-Identifier: MIT
// The worth of every hold from counts over the whole deck, for analysing every deal at once.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "best_hold.h"

namespace quintel {

// For every set of up to four cards, how many hands of five contain it, per category. The
// final hands of a hold are those meeting the dealt hand in exactly the held cards, which
// inclusion and exclusion over the held cards' supersets within the hand gives.
class DeckOdds {
public:
    DeckOdds();  // classifies each of the 2,598,960 hands once
    HoldTable HoldOutcomes(const DealtHand& hand) const;

private:
    using Counts = std::array<std::int32_t, kCategories>;
    std::array<std::vector<Counts>, kHandSize> containing_;  // by the set's size 0..4
};

// One deal for all deals that differ from it only by renaming the suits.
struct SuitClass {
    DealtHand hand;  // ascending
    int deals;       // how many hands the renamings give
};
// The 134,459 classes of the 2,598,960 hands.
std::vector<SuitClass> SuitClasses();

}  // namespace quintel
