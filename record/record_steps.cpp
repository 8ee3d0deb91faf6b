// SPDX-License-Identifier: MIT
// Reading and raising the stored record, and the first tick's retry. Each comparison that may
// lead to a write reads the store afresh, under the store's lock, so another running copy's
// record is never lowered.
#include "record_steps.h"

#include <algorithm>

namespace quintel {
namespace {

// 0 is no record: a store that holds none, one that cannot be written among them, leaves in
// view what the game knows of the record, the start or the record shown last.
void ShowStored(std::int32_t stored, const ShowRecord& show) {
    if (stored != 0) show(stored);
}

// Under the lock, after a read found the store below credit.
void Write(std::int32_t credit, RecordStore& record, const ShowRecord& show) {
    try {
        record.WriteRecord(credit);
    } catch (const std::exception&) {
        std::int32_t stored = 0;
        try {
            stored = record.ReadRecord();
        } catch (const std::exception&) {
            // The write's failure is the one to report; the record in view stays.
        }
        if (stored == credit) show(credit);
        throw;
    }
}

}  // namespace

bool RaiseRecord(std::int32_t credit, RecordStore& record, const ShowRecord& show) {
    std::int32_t stored = 0;
    if (!record.Exclusively([&] {
            stored = record.ReadRecord();
            if (stored >= credit) return;
            Write(credit, record, show);
            stored = credit;
        })) {
        return false;
    }
    ShowStored(stored, show);
    return true;
}

bool ShowRecordOnce(std::int32_t credit, RecordStore& record, const ShowRecord& show,
                    const ShowRecord& start) {
    // Showing a stored record only reads; the lock, which another copy may hold, is taken only
    // to start a record, so a retry of a failing read locks and writes nothing.
    std::int32_t stored = record.ReadRecord();
    if (stored == 0 && !record.Exclusively([&] {
            stored = record.ReadRecord();  // another copy may have started one meanwhile
            if (stored != 0) return;
            // Shown before the write, so that a failed write leaves the start in view.
            start(credit);
            Write(credit, record, show);
            stored = credit;
        })) {
        return false;
    }
    ShowStored(stored, show);
    return true;
}

ShowRecord RecordSteps::Once(const ShowRecord& show) {
    return [this, &show](std::int32_t record) {
        if (shown_ == record) return;
        shown_ = record;
        show(record);
    };
}

bool RecordSteps::Tick(std::int32_t credit, const ShowRecord& show) {
    if (!ticked_) {
        const std::int32_t best =
            std::max({credit, shown_.value_or(credit), owed_.value_or(credit)});
        const ShowRecord shown = Once(show);
        const ShowRecord start = [this, &shown](std::int32_t record) {
            if (!shown_) shown(record);
        };
        try {
            if (!ShowRecordOnce(best, store_, shown, start)) return false;
        } catch (const std::exception&) {
            start(best);  // the record the game knows, rather than none
            throw;
        }
        ticked_ = true;
    }
    return Owed(show);
}

bool RecordSteps::Raise(std::int32_t credit, const ShowRecord& show) {
    const std::int32_t best = std::max(credit, owed_.value_or(credit));
    bool ran = false;
    try {
        ran = RaiseRecord(best, store_, Once(show));
    } catch (const std::exception&) {
        Owe(best);
        throw;
    }
    if (ran) {
        owed_.reset();
    } else {
        Owe(best);
    }
    return ran;
}

bool RecordSteps::Owed(const ShowRecord& show) { return !owed_ || Raise(*owed_, show); }

void RecordSteps::Owe(std::int32_t credit) {
    if (!shown_ || *shown_ < credit) owed_ = credit;
}

std::string FailureMessage(const std::exception& failure) {
    const std::string message = failure.what();
    return message.empty() ? "?" : message;
}

int NextRetryMs(int interval) { return std::clamp(2 * interval, kFirstRetryMs, kLastRetryMs); }

}  // namespace quintel
