// SPDX-License-Identifier: MIT
// The flows that span stages: Button2Click's stages in their order, and reading and raising
// the stored record. Each comparison that may lead to a write reads the store afresh, under the
// store's lock, so another running copy's record is never lowered.
#include <stdexcept>

#include "decimal.h"
#include "round.h"

namespace quintel {

namespace {

// Runs step under the store's lock; a lock that another copy holds fails the step.
void Locked(RecordStore& record, const std::function<void()>& step) {
    if (!record.Exclusively(step)) throw std::runtime_error(kRecordLockedByOther);
}

}  // namespace

void FinishRound(GameState& state, GameWindow& window, RecordStore& record) {
    ExchangeCards(state, window);
    OrderHand(state);
    ClassifyHand(state);
    SettleRound(state, window, record);
}

void RaiseRecord(const GameState& state, GameWindow& window, RecordStore& record) {
    Locked(record, [&] {
        if (record.ReadRecord() < state.Credit) {
            window.SetCaption(Caption::Label10, DecimalText(state.Credit));
            record.WriteRecord(state.Credit);
        }
    });
}

void ShowRecordOnce(GameState& state, GameWindow& window, RecordStore& record) {
    if (state.RecordShown) return;
    // Showing a stored record only reads; the lock, which another copy may hold, is taken only
    // to start a record, so a retry of a failing read locks and writes nothing.
    std::int32_t stored = record.ReadRecord();
    if (stored == 0) {
        Locked(record, [&] {
            stored = record.ReadRecord();  // another copy may have started one meanwhile
            if (stored != 0) return;
            // The credit of this moment, which is what is stored: 1000 at the first tick of a
            // run, more or less when an earlier try failed and rounds were played meanwhile.
            // Shown before the write, so that a failed write leaves the start in view.
            window.SetCaption(Caption::Label10, DecimalText(state.Credit));
            record.WriteRecord(state.Credit);
        });
    }
    if (stored != 0) window.SetCaption(Caption::Label10, DecimalText(stored));
    state.RecordShown = true;
}

}  // namespace quintel
