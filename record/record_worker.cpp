// SPDX-License-Identifier: MIT
// The record worker: its queue of steps, the wait for another copy's lock, and the end.
#include "record_worker.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <future>
#include <memory>

#include "decimal.h"
#include "record_steps.h"

namespace quintel {

RecordWorker::RecordWorker(RecordStore& store, GameWindow& window, Post post, Report report,
                           RecordTiming timing)
    : store_(store),
      window_(window),
      post_(std::move(post)),
      report_(std::move(report)),
      timing_(timing),
      thread_([this] { Run(); }) {}

RecordWorker::~RecordWorker() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void RecordWorker::ShowRecordOnce(GameState& state, Done done) {
    if (state.RecordShown) return;
    // Run on the window's thread, where state lives, when the outcome comes back.
    Done outcome = [&state, done = std::move(done)](const std::string& error) {
        if (error.empty()) state.RecordShown = true;
        done(error);
    };
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back({true, state.Credit, std::move(outcome)});
    }
    changed_.notify_all();
}

void RecordWorker::RaiseRecord(std::int32_t credit) {
    {
        const std::lock_guard lock(mutex_);
        const auto raise = std::find_if(waiting_.begin(), waiting_.end(),
                                        [](const Step& step) { return !step.firstTick; });
        if (raise != waiting_.end()) {
            raise->credit = std::max(raise->credit, credit);
            return;
        }
        waiting_.push_back({false, credit, nullptr});
    }
    changed_.notify_all();
}

bool RecordWorker::Finish(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [this] { return waiting_.empty() && !running_; });
}

void RecordWorker::FinishOrExit(int code, std::chrono::milliseconds limit) {
    if (Finish(limit)) return;
    // What the unfinished step made goes with it, unless the disk does not answer even that.
    auto abandoned = std::make_shared<std::promise<void>>();
    std::future<void> done = abandoned->get_future();
    std::thread([&store = store_, abandoned] {
        store.Abandon();
        abandoned->set_value();
    }).detach();
    done.wait_for(kAbandonLimit);
    std::_Exit(code);
}

void RecordWorker::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return ending_ || !waiting_.empty(); });
        if (waiting_.empty()) return;
        const Step step = std::move(waiting_.front());
        waiting_.pop_front();
        running_ = true;
        lock.unlock();
        Perform(step);
        lock.lock();
        running_ = false;
        changed_.notify_all();
    }
}

void RecordWorker::Perform(const Step& step) {
    const ShowRecord show = [this](std::int32_t record) { Show(record); };
    // The start is shown before its write only while no record is in view: that of a first
    // try whose write failed stays, and a retry starts the record at no less than it, so that
    // what is in view is stored once a retry succeeds.
    const ShowRecord start = [this](std::int32_t record) {
        if (!shown_) Show(record);
    };
    const std::int32_t credit =
        step.firstTick && shown_ ? std::max(step.credit, *shown_) : step.credit;
    std::string error;
    try {
        const bool ran = UnderTheLock([&] {
            return step.firstTick ? quintel::ShowRecordOnce(credit, store_, show, start)
                                  : quintel::RaiseRecord(credit, store_, show);
        });
        if (!ran) return;  // the worker ends: nobody is left to learn the outcome
    } catch (const std::exception& failure) {
        error = failure.what();
        if (error.empty()) error = "?";  // "" would say that the step completed
    }
    if (step.firstTick) {
        post_([done = step.done, error] { done(error); });
    } else if (!error.empty()) {
        post_([report = report_, error] { report(error); });
    }
}

bool RecordWorker::UnderTheLock(const std::function<bool()>& rule) {
    const auto start = std::chrono::steady_clock::now();
    bool reported = false;
    for (auto pause = timing_.firstLockRetry;; pause = std::min(2 * pause, timing_.lastLockRetry)) {
        std::string held = kRecordLockedByOther;
        try {
            if (rule()) return true;
        } catch (const RecordLockHeld& lock) {
            held = lock.what();
        }
        if (!reported && std::chrono::steady_clock::now() - start >= timing_.lockReport) {
            reported = true;
            post_([report = report_, held] { report(held); });
        }
        std::unique_lock lock(mutex_);
        if (changed_.wait_for(lock, pause, [this] { return ending_; })) return false;
    }
}

// What the store holds after a step, also where another copy or the player lowered it.
void RecordWorker::Show(std::int32_t record) {
    if (shown_ == record) return;  // in view already
    shown_ = record;
    post_([&window = window_, text = DecimalText(record)] {
        window.SetCaption(Caption::Label10, text);
    });
}

}  // namespace quintel
