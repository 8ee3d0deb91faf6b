// SPDX-License-Identifier: MIT
// The flows that span stages: Button2Click's stages in their order, and reading and raising
// the stored record. Each comparison reads the store afresh, under the store's lock, so another
// running copy's record is never lowered.
#include "decimal.h"
#include "round.h"

namespace quintel {

void FinishRound(GameState& state, GameWindow& window, RecordStore& record) {
    ExchangeCards(state, window);
    OrderHand(state);
    ClassifyHand(state);
    SettleRound(state, window, record);
}

void RaiseRecord(const GameState& state, GameWindow& window, RecordStore& record) {
    record.Exclusively([&] {
        if (record.ReadRecord() < state.Credit) {
            window.SetCaption(Caption::Label10, DecimalText(state.Credit));
            record.WriteRecord(state.Credit);
        }
    });
}

void ShowRecordOnce(GameState& state, GameWindow& window, RecordStore& record) {
    if (state.RecordShown) return;
    record.Exclusively([&] {
        const std::int32_t stored = record.ReadRecord();
        if (stored != 0) {
            window.SetCaption(Caption::Label10, DecimalText(stored));
        } else {
            // The fixed text, not the credit: a deal made before the first tick does not show here.
            window.SetCaption(Caption::Label10, "1000");
            record.WriteRecord(state.Credit);
        }
    });
    state.RecordShown = true;
}

}  // namespace quintel
