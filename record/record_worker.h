// SPDX-License-Identifier: MIT
// RecordWorker: the one thread that reads, locks and writes the stored record, beside the window.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "game_state.h"
#include "game_window.h"
#include "record_store.h"

namespace quintel {

// How long closing the window waits for the record's steps before the program ends anyway, and
// how long it then waits for what an unfinished step made to be removed.
inline constexpr std::chrono::seconds kCloseLimit{5};
inline constexpr std::chrono::seconds kAbandonLimit{1};

// While another copy holds the store's lock, a step tries again after firstLockRetry, then
// after twice the pause before, up to lastLockRetry, for as long as the program runs; once it
// has waited lockReport, the player is told, once for that step. Tests shorten them.
struct RecordTiming {
    std::chrono::milliseconds firstLockRetry{10};
    std::chrono::milliseconds lastLockRetry{500};
    std::chrono::milliseconds lockReport{3'000};
};

// Runs the steps on the stored record (record_steps.h) on a thread of its own, one at a time in the
// order they were asked for, so that the window's thread never waits for the disk or another
// copy. What a step shows or reports comes back as a call posted to the window's thread: the
// record in Label10, or a failure's message for the error report. The window's thread asks;
// every member function but the destructor returns at once.
class RecordWorker final : public RecordRaise {
public:
    using Call = std::function<void()>;
    // The one thing a front end supplies: runs call later on the window's thread, calls in the
    // order they were posted. Called from the worker's thread. Qt: a queued invoke on the
    // window; Win32: PostMessage of a message of the window's own that carries the call.
    using Post = std::function<void(Call call)>;
    // Shows a failure's message in the error report; run on the window's thread, through Post.
    using Report = std::function<void(const std::string& message)>;
    // The first tick's outcome, on the window's thread: "" when its step has completed, else
    // the message of the failure that left it undone.
    using Done = std::function<void(const std::string& error)>;

    RecordWorker(RecordStore& store, GameWindow& window, Post post, Report report,
                 RecordTiming timing = {});
    RecordWorker(const RecordWorker&) = delete;
    RecordWorker& operator=(const RecordWorker&) = delete;
    // Runs the steps still asked for, without waiting for another copy's lock any more, then
    // ends the thread. A front end calls FinishOrExit first: this waits as long as they take.
    ~RecordWorker() override;

    // Timer1Timer: asks for the first tick's step with the credit of this moment, unless it has
    // completed (RecordShown). Its outcome sets RecordShown, then runs done. Ask again only
    // after done has run.
    void ShowRecordOnce(GameState& state, Done done);
    // The settlement's last step: asks for the record to be raised to credit. A raise that is
    // still waiting behind the running step takes the higher credit instead of a second step.
    void RaiseRecord(std::int32_t credit) override;

    // Waits until every step asked for has finished, for at most limit; true when they have.
    bool Finish(std::chrono::milliseconds limit);
    // At the end of the program: waits as Finish does and, when the steps have not finished
    // by then, has the store abandon the running one (RecordStore::Abandon) and ends the
    // program with code at once, without destructors, which would wait for them. A write that a
    // working disk completes within the limit is never lost; a hung disk does not hold the
    // program open.
    void FinishOrExit(int code, std::chrono::milliseconds limit = kCloseLimit);

private:
    struct Step {
        bool firstTick;
        std::int32_t credit;
        Done done;  // the first tick's
    };

    void Run();
    void Perform(const Step& step);
    // Runs the step's rule until it finds the lock free; false when the worker ends first.
    bool UnderTheLock(const std::function<bool()>& rule);
    void Show(std::int32_t record);

    RecordStore& store_;
    GameWindow& window_;
    const Post post_;
    const Report report_;
    const RecordTiming timing_;
    std::optional<std::int32_t> shown_;  // the worker's thread's: the record shown last

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Step> waiting_;
    bool running_ = false;  // a step has left waiting_ and not yet finished
    bool ending_ = false;
    std::thread thread_;  // last: starts once everything it uses is there
};

}  // namespace quintel
