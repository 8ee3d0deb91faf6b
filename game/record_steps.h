// SPDX-License-Identifier: MIT
// The record raise, the settlement's last step; the first tick's step is in round.h.
#pragma once

#include "game_state.h"
#include "game_window.h"
#include "record_store.h"

namespace quintel {

// Shows and stores the credit when it beats the stored record; the record only rises.
void RaiseRecord(const GameState& state, GameWindow& window, RecordStore& record);

}  // namespace quintel
