// SPDX-License-Identifier: MIT
// InlineRecordService: the record's steps on the window's own thread, for a store that never
// waits on a disk or another copy (the browser's), and for the controller's tests.
#pragma once

#include <cstdint>
#include <functional>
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
    void Tick(std::int32_t credit, Done done) override;
    void RaiseRecord(std::int32_t credit) override;
    // Stores what is owed at once, on the window's thread: nothing else is left to wait for,
    // and nobody to tell.
    void Close(int code) override;

private:
    // Runs step, showing through show; "" when it completed, else the message of its failure.
    static std::string Run(const std::function<bool()>& step);

    RecordSteps steps_;
    RecordAnswers* answers_ = nullptr;
};

}  // namespace quintel
