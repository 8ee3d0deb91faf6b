// SPDX-License-Identifier: MIT
// The two steps on the stored record, the first tick's and the settlement's, the best credit
// that a failed raise left unstored, and the retry.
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
// stored is not shown, nor is a store without one. A write that fails is followed by a read:
// where the store holds the credit all the same (the write was in place when its last sync
// failed), that is shown before the failure passes on.
bool RaiseRecord(std::int32_t credit, RecordStore& record, const ShowRecord& show);
// The first tick's step: shows the stored record or, when there is none, starts the record at
// credit, which it gives to start before the write and to show after it; a write that fails is
// read back as the settlement's is.
bool ShowRecordOnce(std::int32_t credit, RecordStore& record, const ShowRecord& show,
                    const ShowRecord& start);

// The steps as a service runs them one after another, on its one thread: what is in view stays
// what is stored, each record is shown once, and the best credit reached is stored at the next
// chance when a raise of it failed.
class RecordSteps {
public:
    explicit RecordSteps(RecordStore& store) : store_(store) {}
    // Timer1's step: the first tick's until it has once completed, then the owed one. The start
    // is shown before its write, and where the store cannot be read, only while no record is in
    // view: that of a first try that failed stays, and a retry starts the record at no less
    // than it, so that what is in view is stored once a retry succeeds.
    bool Tick(std::int32_t credit, const ShowRecord& show);
    // The settlement's step, to the higher of credit and the one owed.
    bool Raise(std::int32_t credit, const ShowRecord& show);
    // The raise of the best credit that a raise failed to store (one turned away by another
    // copy's lock among them), when there is one; at a retry, and at the end.
    bool Owed(const ShowRecord& show);

private:
    // show, unless record is in view already.
    ShowRecord Once(const ShowRecord& show);
    // What is owed after a raise of credit that did not complete: credit, unless it is in view.
    void Owe(std::int32_t credit);

    RecordStore& store_;
    // The record shown last: stored, or a start that Tick has still to store.
    std::optional<std::int32_t> shown_;
    std::optional<std::int32_t> owed_;  // the best credit that is not stored yet
    bool ticked_ = false;               // the first tick's step has completed
};

// The message of a step's failure, for the report; never "", which says that a step completed.
std::string FailureMessage(const std::exception& failure);

// After a failed step the record is tried again after half a second, then after twice the pause
// before, up to a minute, instead of at every tick.
inline constexpr int kFirstRetryMs = 500;
inline constexpr int kLastRetryMs = 60'000;
// The pause before the next try, after one of `interval` milliseconds.
int NextRetryMs(int interval);

}  // namespace quintel
