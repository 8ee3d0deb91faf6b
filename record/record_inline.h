// SPDX-License-Identifier: MIT
// InlineRecordService: the record's steps on the window's own thread, for a store that never
// waits on a disk or another copy (the browser's), and for the controller's tests.
#pragma once

#include <cstdint>
#include <string>

#include "record_service.h"
#include "record_steps.h"
#include "record_store.h"

namespace quintel {

// Each step runs in a call posted to the window's thread, so that what the handler that asked
// for it paints comes first, as with the worker. A lock that another copy holds is a failure
// here, reported as such: a store that may wait for one belongs on a worker.
class InlineRecordService final : public RecordService {
public:
    explicit InlineRecordService(RecordStore& store) : steps_(store) {}

    void Connect(RecordAnswers& answers) override { answers_ = &answers; }
    void Disconnect(RecordAnswers& answers) override {
        if (answers_ == &answers) answers_ = nullptr;
    }
    void ShowRecordOnce(std::int32_t credit, Done done) override;
    void RaiseRecord(std::int32_t credit) override;
    // Every step has run in the event loop: nothing is left to wait for.
    void Close(int) override {}

private:
    // Runs the step, showing through answers; "" when it completed, else the message of its
    // failure.
    std::string Run(bool firstTick, std::int32_t credit, RecordAnswers& answers);

    RecordSteps steps_;
    RecordAnswers* answers_ = nullptr;
};

}  // namespace quintel
