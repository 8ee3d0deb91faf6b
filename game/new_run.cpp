// SPDX-License-Identifier: MIT
// A new run after a lost one, in the same window: the game as the program starts it.
#include "card_places.h"
#include "decimal.h"
#include "pay_table.h"
#include "round.h"

namespace quintel {

void StartNewRun(GameState& state, GameWindow& window) {
    // The record stays as shown: the first tick's step is not done again.
    const bool recordShown = state.RecordShown;
    state = GameState{};
    state.RecordShown = recordShown;

    for (int n = 1; n <= kDeckSize; ++n) {
        window.ShowCardPicture(kParkLeft, kParkTop, static_cast<std::uint8_t>(n), false);
    }
    for (int k = 1; k <= kHandSize; ++k) {
        window.Uncheck(k);
        window.SetEnabled(CheckBox(k), false);
    }
    window.SetEnabled(Control::Button2, false);
    window.SetEnabled(Control::Button1, true);
    window.SetVisible(Notice::Label3, false);
    window.SetVisible(Notice::Label8, false);
    window.SetCaption(Caption::Label2, DecimalText(state.Credit));
    window.SetCaption(Caption::Label4, kNoResultText);
    window.SetCaption(Caption::Label6, DecimalText(0));
}

}  // namespace quintel
