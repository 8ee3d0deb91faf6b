// SPDX-License-Identifier: MIT
// The round flow: the three handlers' logic, and the stages Button2Click runs in one go.
#pragma once

#include "game_state.h"
#include "game_window.h"
#include "random_source.h"
#include "record_store.h"

namespace quintel {

// Button1Click: reseeds, clears the table, refuses at a credit of 0 or less (the game is
// then lost), else takes the stake, builds and shuffles the deck and deals five cards.
void DealRound(GameState& state, GameWindow& window, RandomSource& random);

// Button2Click: exchange, ordering, classification and settlement, in that order.
// Errors of the record store pass through; what ran before them stays done.
void FinishRound(GameState& state, GameWindow& window, RecordStore& record);

// The stages of FinishRound, for tests and the benchmark.
void ExchangeCards(GameState& state, GameWindow& window);
int OrderHand(GameState& state);  // returns the number of slot exchanges it made
void ClassifyHand(GameState& state);
void SettleRound(GameState& state, GameWindow& window, RecordStore& record);

// Timer1Timer: on its first completed run shows the stored record, or starts it at the
// credit when there is none, and sets RecordShown. Does nothing once RecordShown is set.
void ShowRecordOnce(GameState& state, GameWindow& window, RecordStore& record);

}  // namespace quintel
