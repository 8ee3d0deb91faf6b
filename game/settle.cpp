// SPDX-License-Identifier: MIT
// The settlement: the result, the win and the credit at once, then the raise of the record.
#include <limits>

#include "decimal.h"
#include "pay_table.h"
#include "round.h"

namespace quintel {

namespace {

// The credit stops at the largest 32-bit value instead of wrapping to a negative one.
std::int32_t AddSaturated(std::int32_t credit, std::int32_t win) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    return credit > kMax - win ? kMax : credit + win;
}

}  // namespace

void SettleRound(GameState& state, GameWindow& window, RecordRaise& record) {
    const Payout& payout = kPayTable.at(state.HandCategory);
    window.SetCaption(Caption::Label4, payout.text);
    state.Credit = AddSaturated(state.Credit, payout.win);
    window.SetCaption(Caption::Label6, DecimalText(payout.win));
    window.SetCaption(Caption::Label2, DecimalText(state.Credit));
    for (int k = 1; k <= kHandSize; ++k) window.SetEnabled(CheckBox(k), false);
    record.RaiseRecord(state.Credit);
}

}  // namespace quintel
