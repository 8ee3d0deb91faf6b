// SPDX-License-Identifier: MIT
// The record worker: its queue of steps, the wait for another copy's lock, and the end.
#include "record_worker.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <future>
#include <memory>

namespace quintel {

// The thread starts last in the initialiser list, so Run sees store_, timing_ and steps_ already
// built.
RecordWorker::RecordWorker(RecordStore& store, RecordTiming timing)
    : store_(store), timing_(timing), steps_(store), thread_([this] { Run(); }) {}

// Run returns only once waiting_ is empty, so steps still queued are performed; a step retrying
// for another copy's lock sees ending_ in UnderTheLock and gives up.
RecordWorker::~RecordWorker() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void RecordWorker::Connect(RecordAnswers& answers) {
    const std::lock_guard lock(answersMutex_);
    answers_ = &answers;
}

void RecordWorker::Disconnect(RecordAnswers& answers) {
    const std::lock_guard lock(answersMutex_);
    if (answers_ == &answers) answers_ = nullptr;
}

void RecordWorker::Tick(std::int32_t credit, Done done) {
    Ask({Step::kTick, credit, std::move(done)});
}

// Only a raise still in waiting_ is merged; a running raise has already left the queue. For
// example, a waiting raise of 40 and a new credit of 70 leave one raise of 70.
void RecordWorker::RaiseRecord(std::int32_t credit) {
    {
        const std::lock_guard lock(mutex_);
        const auto raise = std::find_if(waiting_.begin(), waiting_.end(),
                                        [](const Step& step) { return step.kind == Step::kRaise; });
        if (raise != waiting_.end()) {
            raise->credit = std::max(raise->credit, credit);
            return;
        }
    }
    Ask({Step::kRaise, credit, nullptr});
}

void RecordWorker::Close(int code) {
    Ask({Step::kOwed, 0, nullptr});
    FinishOrExit(code, kCloseLimit);
}

void RecordWorker::Ask(Step step) {
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(step));
    }
    changed_.notify_all();
}

// Run notifies changed_ after every step, so this wakes when the last one ends, not merely when
// the queue empties.
bool RecordWorker::Finish(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [this] { return waiting_.empty() && !running_; });
}

void RecordWorker::FinishOrExit(int code, std::chrono::milliseconds limit) {
    if (Finish(limit)) return;
    // What the unfinished step made goes with it, unless the disk does not answer even that.
    auto abandoned = std::make_shared<std::promise<void>>();
    std::future<void> done = abandoned->get_future();
    // Abandon runs on a detached thread, so a disk that never answers cannot hold up the exit
    // beyond kAbandonLimit.
    std::thread([&store = store_, abandoned] {
        store.Abandon();
        abandoned->set_value();
    }).detach();
    done.wait_for(kAbandonLimit);
    // _Exit skips destructors; ~RecordWorker would join a thread that may still be stuck in the
    // store.
    std::_Exit(code);
}

void RecordWorker::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // An empty queue after waking can only mean ending_, so the thread returns only after
        // draining every step.
        changed_.wait(lock, [this] { return ending_ || !waiting_.empty(); });
        if (waiting_.empty()) return;
        const Step step = std::move(waiting_.front());
        waiting_.pop_front();
        running_ = true;
        // The mutex is released while a step runs, so Ask and RaiseRecord never wait for the disk.
        lock.unlock();
        Perform(step);
        lock.lock();
        running_ = false;
        changed_.notify_all();
    }
}

void RecordWorker::Perform(const Step& step) {
    // What the store holds after a step, also where another copy or the player lowered it.
    const ShowRecord show = [this](std::int32_t record) {
        Answer([record](RecordAnswers& answers) { answers.ShowRecord(record); });
    };
    std::string error;
    try {
        const bool ran = UnderTheLock([&] {
            switch (step.kind) {
                case Step::kTick:
                    return steps_.Tick(step.credit, show);
                case Step::kRaise:
                    return steps_.Raise(step.credit, show);
                case Step::kOwed:
                    break;
            }
            // kOwed breaks out of the switch and reaches Owed here.
            return steps_.Owed(show);
        });
        if (!ran) return;  // the worker ends: nobody is left to learn the outcome
    } catch (const std::exception& failure) {
        error = FailureMessage(failure);
    }
    // A tick's done always runs, with an empty error on success; other steps speak only on
    // failure.
    if (step.kind == Step::kTick) {
        Answer([done = step.done, error](RecordAnswers&) { done(error); });
    } else if (!error.empty()) {
        Answer([error](RecordAnswers& answers) { answers.ReportRecord(error); });
    }
}

bool RecordWorker::UnderTheLock(const std::function<bool()>& rule) {
    const auto start = std::chrono::steady_clock::now();
    bool reported = false;
    // With the default timing the pauses are 10, 20, 40, 80, 160, 320, then 500 ms each. A rule
    // that returns false without throwing is retried like a held lock.
    for (auto pause = timing_.firstLockRetry;; pause = std::min(2 * pause, timing_.lastLockRetry)) {
        std::string held = kRecordLockedByOther;
        try {
            if (rule()) return true;
        } catch (const RecordLockHeld& lock) {
            held = lock.what();
        }
        if (!reported && std::chrono::steady_clock::now() - start >= timing_.lockReport) {
            reported = true;
            Answer([held](RecordAnswers& answers) { answers.ReportRecord(held); });
        }
        std::unique_lock lock(mutex_);
        // The predicate makes wait_for return true only when ending_ is set, which ends the
        // retries at once.
        if (changed_.wait_for(lock, pause, [this] { return ending_; })) return false;
    }
}

void RecordWorker::Answer(std::function<void(RecordAnswers& answers)> answer) {
    // Holding answersMutex_ across the post keeps Disconnect from clearing answers_ between the
    // check and the post.
    const std::lock_guard lock(answersMutex_);
    if (answers_ == nullptr) return;
    RecordAnswers& to = *answers_;
    to.Post([&to, answer = std::move(answer)] { answer(to); });
}

}  // namespace quintel
