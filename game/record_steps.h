// SPDX-License-Identifier: MIT
// The two places the game touches the stored record.
#pragma once

#include "game_state.h"
#include "game_window.h"
#include "record_store.h"

namespace quintel {

// Shows and stores the credit when it beats the stored record; the record only rises.
void RaiseRecord(const GameState& state, GameWindow& window, RecordStore& record);

}  // namespace quintel
