// SPDX-License-Identifier: MIT
// The deal: clear the table, take the stake, build and shuffle the deck, hand out five cards.
#include <utility>

#include "card.h"
#include "card_places.h"
#include "decimal.h"
#include "round.h"

namespace quintel {

void DealRound(GameState& state, GameWindow& window, RandomSource& random) {
    random.Seed();
    state.HandCategory = kNothing;
    for (int n = 1; n <= kDeckSize; ++n) {
        window.ShowCardPicture(kParkLeft, kParkTop, static_cast<std::uint8_t>(n), false);
    }

    if (state.Credit <= 0) {
        window.SetEnabled(Control::Button1, false);
        window.SetVisible(Notice::Label8, true);
        return;
    }

    state.Credit -= kStake;  // cannot overflow: the credit is positive here
    window.SetCaption(Caption::Label2, DecimalText(state.Credit));

    for (int i = 1; i <= kDeckSize; ++i) {
        state.DeckCards[i] = static_cast<std::uint16_t>(i);
        state.DeckSuits[i] = SuitCode(i);
    }
    // Partners come from 1..51 only: position 52 is visited but never chosen. This is
    // the game's deal as players know it; keep it so the same clock reading deals the same.
    for (int pass = 0; pass < 3; ++pass) {
        for (int i = 1; i <= kDeckSize; ++i) {
            const auto j = static_cast<int>(random.Draw(51)) + 1;
            std::swap(state.DeckCards[i], state.DeckCards[j]);
            std::swap(state.DeckSuits[i], state.DeckSuits[j]);
        }
    }

    for (int k = 1; k <= kHandSize; ++k) TakeIntoHand(state, window, kDeckSize + 1 - k, k);

    for (int k = 1; k <= kHandSize; ++k) window.SetEnabled(CheckBox(k), true);
    state.DrawCounter = kHandSize;
    window.SetEnabled(Control::Button1, false);
    window.SetEnabled(Control::Button2, true);
    window.SetVisible(Notice::Label3, true);
}

void TakeIntoHand(GameState& state, GameWindow& window, int p, int k) {
    window.ShowCardPicture(SlotLeft(k), kSlotTop,
                           static_cast<std::uint8_t>(CardPictureNumber(state.DeckCards[p])), true);
    state.HandCards[k] = static_cast<std::uint8_t>(state.DeckCards[p]);
    state.HandSuits[k] = state.DeckSuits[p];
}

}  // namespace quintel
