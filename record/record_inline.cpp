// SPDX-License-Identifier: MIT
// The record's steps run inline, in calls posted to the window's thread.
#include "record_inline.h"

#include <exception>

namespace quintel {
namespace {

// Wraps answers as a ShowRecord that holds only a reference to it.
ShowRecord ShownTo(RecordAnswers& answers) {
    return [&answers](std::int32_t record) { answers.ShowRecord(record); };
}

}  // namespace

void InlineRecordService::Tick(std::int32_t credit, Done done) {
    RecordAnswers& to = *answers_;
    // Posted, so the asking handler paints first; done then gets Run's "" or failure message.
    to.Post([this, &to, credit, done = std::move(done)] {
        done(Run([&] { return steps_.Tick(credit, ShownTo(to)); }));
    });
}

void InlineRecordService::RaiseRecord(std::int32_t credit) {
    RecordAnswers& to = *answers_;
    to.Post([this, &to, credit] {
        // A false step, a lock another copy holds, comes back as kRecordLockedByOther and is
        // reported like any other failure.
        const std::string error = Run([&] { return steps_.Raise(credit, ShownTo(to)); });
        if (!error.empty()) to.ReportRecord(error);
    });
}

void InlineRecordService::Close(int) {
    // Runs at once without posting, and drops both the result and anything shown.
    Run([this] { return steps_.Owed([](std::int32_t) {}); });
}

std::string InlineRecordService::Run(const std::function<bool()>& step) {
    try {
        // A step that returns false gives the locked message; a thrown failure gives its own.
        return step() ? "" : kRecordLockedByOther;
    } catch (const std::exception& failure) {
        return FailureMessage(failure);
    }
}

}  // namespace quintel
