// SPDX-License-Identifier: MIT
// The exchange: every ticked slot gets the next card from the deck.
#include "card_places.h"
#include "round.h"

namespace quintel {

void ExchangeCards(GameState& state, GameWindow& window) {
    for (int k = 1; k <= kHandSize; ++k) {
        if (!window.IsChecked(k)) continue;
        ++state.DrawCounter;
        window.ShowCardPicture(kParkLeft, kParkTop, state.HandCards[k], false);
        // The counter is raised first, so the first replacement comes from position 46;
        // position 47 never reaches the hand.
        TakeIntoHand(state, window, kDeckSize - state.DrawCounter, k);
        window.Uncheck(k);
    }
    window.SetEnabled(Control::Button2, false);
    window.SetEnabled(Control::Button1, true);
    window.SetVisible(Notice::Label3, false);
}

}  // namespace quintel
