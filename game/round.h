// SPDX-License-Identifier: MIT
// The round flow's contract: every operation of a round, grouped by the file that defines it.
#pragma once

#include "game_state.h"
#include "game_window.h"
#include "random_source.h"
#include "record_store.h"

namespace quintel {

// deal.cpp: the deal (Button1Click), and taking a card from the deck into the hand.

// Reseeds, clears the table, refuses at a credit of 0 or less (the game is then lost), else
// takes the stake, builds and shuffles the deck and deals five cards.
void DealRound(GameState& state, GameWindow& window, RandomSource& random);
// Puts the card at deck position p (1..52) into hand slot k (1..5) with its suit code, and
// shows its picture in the slot's frame: the one place a card and its suit move together.
void TakeIntoHand(GameState& state, GameWindow& window, int p, int k);

// exchange.cpp: every ticked slot gets the next card from the deck.
void ExchangeCards(GameState& state, GameWindow& window);

// classify.cpp: ordering the hand by card number, and its category.

// Returns the number of slot exchanges it made.
int OrderHand(GameState& state);
// Sets HandCategory. Needs a hand ordered by OrderHand: the tests for straights and four of a
// kind look at neighbouring slots.
void ClassifyHand(GameState& state);

// settle.cpp: shows the result and the win, adds the win to the credit, and asks for the record
// to be raised to it.
void SettleRound(GameState& state, GameWindow& window, RecordRaise& record);

// new_run.cpp: a new run in the same window once a run is lost.

// Gives the state its start-up values, keeping RecordShown, so that the record stays as shown,
// and every control the game changes its start-up state. Only for a lost game.
void StartNewRun(GameState& state, GameWindow& window);

// finish_round.cpp: Button2Click, exchange, ordering, classification and settlement, in that
// order.
void FinishRound(GameState& state, GameWindow& window, RecordRaise& record);

}  // namespace quintel
