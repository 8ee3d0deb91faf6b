// SPDX-License-Identifier: MIT
// The two steps on the stored record, the first tick's and the settlement's, and the first
// tick's retry.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "record_store.h"

namespace quintel {

// The steps run on the thread of the service that runs them (record_service.h), which passes
// what they show on to the window. Each returns false, having done nothing, when another copy
// holds the store's lock; errors of the store pass through.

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

// The steps as a service runs them one after another, on its one thread: what is in view stays
// what is stored, and each record is shown once.
class RecordSteps {
public:
    explicit RecordSteps(RecordStore& store) : store_(store) {}
    // The first tick's step. The start is shown before its write only while no record is in
    // view: that of a first try whose write failed stays, and a retry starts the record at no
    // less than it, so that what is in view is stored once a retry succeeds.
    bool FirstTick(std::int32_t credit, const ShowRecord& show);
    bool Raise(std::int32_t credit, const ShowRecord& show);

private:
    // show, unless record is in view already.
    ShowRecord Once(const ShowRecord& show);

    RecordStore& store_;
    std::optional<std::int32_t> shown_;  // the record shown last
};

// The message of a step's failure, for the report; never "", which says that a step completed.
std::string FailureMessage(const std::exception& failure);

// After a failed first-tick step the record is tried again after half a second, then after
// twice the pause before, up to a minute, instead of at every tick.
inline constexpr int kFirstRetryMs = 500;
inline constexpr int kLastRetryMs = 60'000;
// The pause before the next try of the first tick, after one of `interval` milliseconds.
int NextRetryMs(int interval);

}  // namespace quintel
