// SPDX-License-Identifier: MIT
// RecordWorker: the desktop's record service, one thread that reads, locks and writes the stored
// record beside the window.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "record_service.h"
#include "record_steps.h"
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
// copy. What a step shows or reports comes back through the answers' post. Asking for a step
// returns at once; Finish and Close wait for the steps, for as long as they are told.
class RecordWorker final : public RecordService {
public:
    explicit RecordWorker(RecordStore& store, RecordTiming timing = {});
    RecordWorker(const RecordWorker&) = delete;
    RecordWorker& operator=(const RecordWorker&) = delete;
    // Runs the steps still asked for, without waiting for another copy's lock any more, then
    // ends the thread. A program calls Close first: this waits as long as they take.
    ~RecordWorker() override;

    void Connect(RecordAnswers& answers) override;
    void Disconnect(RecordAnswers& answers) override;
    void Tick(std::int32_t credit, Done done) override;
    // A raise that is still waiting behind the running step takes the higher credit instead of
    // a second step.
    void RaiseRecord(std::int32_t credit) override;
    // Asks for the owed raise, then FinishOrExit within the close limit.
    void Close(int code) override;

    // Waits until every step asked for has finished, for at most limit; true when they have.
    bool Finish(std::chrono::milliseconds limit);
    // At the end of the program: waits as Finish does and, when the steps have not finished
    // by then, has the store abandon the running one (RecordStore::Abandon) and ends the
    // program with code at once, without destructors, which would wait for them. A write that a
    // working disk completes within the limit is never lost; a hung disk does not hold the
    // program open.
    void FinishOrExit(int code, std::chrono::milliseconds limit);

private:
    struct Step {
        enum Kind { kTick, kRaise, kOwed } kind;
        std::int32_t credit;
        Done done;  // a tick's
    };
    void Ask(Step step);

    void Run();
    void Perform(const Step& step);
    // Runs the step's rule until it finds the lock free; false when the worker ends first.
    bool UnderTheLock(const std::function<bool()>& rule);
    // Posts answer to the window's thread, to run there with the answers connected now, while
    // there are any.
    void Answer(std::function<void(RecordAnswers& answers)> answer);

    RecordStore& store_;
    const RecordTiming timing_;
    RecordSteps steps_;  // the worker's thread's

    std::mutex answersMutex_;  // held while answers_ changes and while a call is posted to it
    RecordAnswers* answers_ = nullptr;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Step> waiting_;
    bool running_ = false;  // a step has left waiting_ and not yet finished
    bool ending_ = false;
    std::thread thread_;  // last: starts once everything it uses is there
};

}  // namespace quintel
