// SPDX-License-Identifier: MIT
// The record's steps run inline, in calls posted to the window's thread.
#include "record_inline.h"

#include <exception>

namespace quintel {

void InlineRecordService::ShowRecordOnce(std::int32_t credit, Done done) {
    RecordAnswers& to = *answers_;
    to.Post([this, &to, credit, done = std::move(done)] { done(Run(true, credit, to)); });
}

void InlineRecordService::RaiseRecord(std::int32_t credit) {
    RecordAnswers& to = *answers_;
    to.Post([this, &to, credit] {
        const std::string error = Run(false, credit, to);
        if (!error.empty()) to.ReportRecord(error);
    });
}

std::string InlineRecordService::Run(bool firstTick, std::int32_t credit, RecordAnswers& answers) {
    const ShowRecord show = [&answers](std::int32_t record) { answers.ShowRecord(record); };
    try {
        const bool ran = firstTick ? steps_.FirstTick(credit, show) : steps_.Raise(credit, show);
        return ran ? "" : kRecordLockedByOther;
    } catch (const std::exception& failure) {
        return FailureMessage(failure);
    }
}

}  // namespace quintel
