// SPDX-License-Identifier: MIT
// The round flow's contract: every operation of a round, grouped by the file that defines it.
#pragma once

#include <cstdint>
#include <functional>

#include "game_state.h"
#include "game_window.h"
#include "random_source.h"
#include "record_store.h"
#include "record_worker.h"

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

// settle.cpp: shows the result and the win, adds the win to the credit, and asks the worker
// to raise the record to it.
void SettleRound(GameState& state, GameWindow& window, RecordWorker& record);

// new_run.cpp: a new run in the same window once a run is lost.

// Gives the state its start-up values, keeping RecordShown, so that the record stays as shown,
// and every control the game changes its start-up state. Only for a lost game.
void StartNewRun(GameState& state, GameWindow& window);

// flows.cpp: the flows that span stages, and the two steps on the stored record. The steps run
// on the record worker's thread (record_worker.cpp), which passes what they show on to the
// window. Each returns false, having done nothing, when another copy holds the store's lock;
// errors of the store pass through.

// What a step shows in Label10.
using ShowRecord = std::function<void(std::int32_t record)>;
// Button2Click: exchange, ordering, classification and settlement, in that order.
void FinishRound(GameState& state, GameWindow& window, RecordWorker& record);
// The settlement's step: stores credit when it beats the stored record, then shows it; the
// record only rises, and a record that was not stored is not shown.
bool RaiseRecord(std::int32_t credit, RecordStore& record, const ShowRecord& show);
// The first tick's step: shows the stored record or, when there is none, starts the record at
// credit, which it gives to start before the write and to show after it.
bool ShowRecordOnce(std::int32_t credit, RecordStore& record, const ShowRecord& show,
                    const ShowRecord& start);

}  // namespace quintel
