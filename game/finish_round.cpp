// SPDX-License-Identifier: MIT
// Button2Click: the stages that end a round, in their order.
#include "round.h"

namespace quintel {

void FinishRound(GameState& state, GameWindow& window, RecordRaise& record) {
    ExchangeCards(state, window);
    OrderHand(state);
    ClassifyHand(state);
    SettleRound(state, window, record);
}

}  // namespace quintel
