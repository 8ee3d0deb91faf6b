// SPDX-License-Identifier: MIT
// The two steps on the stored record, the first tick's and the settlement's, and the first
// tick's retry.
#pragma once

#include <cstdint>
#include <functional>

#include "record_store.h"

namespace quintel {

// The steps run on the record worker's thread (record_worker.cpp), which passes what they show
// on to the window. Each returns false, having done nothing, when another copy holds the store's
// lock; errors of the store pass through.

// What a step shows in Label10.
using ShowRecord = std::function<void(std::int32_t record)>;
// The settlement's step: stores credit when it beats the stored record; the record only rises.
// Then shows what the store holds: the credit it wrote, or the stored record that the credit
// did not beat, also one that was lowered behind the game's back. A record that was not
// stored is not shown, nor is a store without one.
bool RaiseRecord(std::int32_t credit, RecordStore& record, const ShowRecord& show);
// The first tick's step: shows the stored record or, when there is none, starts the record at
// credit, which it gives to start before the write and to show after it.
bool ShowRecordOnce(std::int32_t credit, RecordStore& record, const ShowRecord& show,
                    const ShowRecord& start);

// After a failed first-tick step the record is tried again after half a second, then after
// twice the pause before, up to a minute, instead of at every tick.
inline constexpr int kFirstRetryMs = 500;
inline constexpr int kLastRetryMs = 60'000;
// The pause before the next try of the first tick, after one of `interval` milliseconds.
int NextRetryMs(int interval);

}  // namespace quintel
