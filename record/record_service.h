// SPDX-License-Identifier: MIT
// RecordService: what the controller asks of the stored record, and how the answers reach it.
// The platform picks the service (cmake/platforms/): RecordWorker (record_worker.h), a thread
// beside the window, on the desktop; InlineRecordService (record_inline.h), on the window's
// own thread, for a store that never waits on a disk or another copy.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "record_store.h"

namespace quintel {

// The controller's side of a service: where the service posts its calls, and what it tells the
// controller in them, on the window's thread.
class RecordAnswers {
public:
    // Runs call later on the window's thread, calls in the order they were posted; a service
    // may call it from another thread.
    virtual void Post(std::function<void()> call) = 0;
    // The record to show: what the store holds after a step (the credit it stored, or the
    // stored record that the credit did not beat), or the start of a record before its write.
    virtual void ShowRecord(std::int32_t record) = 0;
    // A failure's message, or the news that a step waits for another copy's lock.
    virtual void ReportRecord(const std::string& message) = 0;

protected:
    ~RecordAnswers() = default;
};

class RecordService : public RecordRaise {
public:
    using Call = std::function<void()>;
    // A tick's outcome, on the window's thread: "" when its step has completed, else the
    // message of the failure that left it undone.
    using Done = std::function<void(const std::string& error)>;

    // Connects answers, before the first step; answers disconnects once it goes, after which
    // the service posts nothing more to it. Ask for steps only while connected.
    virtual void Connect(RecordAnswers& answers) = 0;
    // Unless another was connected since.
    virtual void Disconnect(RecordAnswers& answers) = 0;
    // Timer1's step, with the credit of that moment: until it has once completed, the first
    // tick's, which shows the stored record or starts one; then the raise of the best credit
    // that a failed raise left unstored, when there is one. Then runs done. Ask again only after
    // done has run.
    virtual void Tick(std::int32_t credit, Done done) = 0;
    // RaiseRecord, of RecordRaise: the settlement's raise of the record to credit, or to the
    // best credit not stored yet when that is higher, when it beats the stored record.

    // At the end of the program, once the event loop has ended with code: stores the best
    // credit not stored yet, and gives the steps asked for their time; may end the program with
    // code when they do not finish.
    virtual void Close(int code) = 0;
};

}  // namespace quintel
