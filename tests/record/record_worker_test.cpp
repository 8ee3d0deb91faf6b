// SPDX-License-Identifier: MIT
// The record worker on a store whose operations wait at a gate that the test opens: what the
// window shows meanwhile, the order and merging of steps, another copy's lock, and the end.
#include "record_worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>

#include "fakes.h"
#include "round.h"

namespace quintel {
namespace {

using namespace std::chrono_literals;
using testkit::LoggingWindow;
using testkit::MemoryRecord;
using testkit::PostedAnswers;
using testkit::PostedCalls;

// How long a test waits for what the worker does before it fails, saying what it waited for.
constexpr auto kPatience = 30s;

// Polls done until it holds, for at most kPatience; fails the test, naming what, when it never
// does.
bool Polled(const char* what, const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) {
            ADD_FAILURE() << "waited " << kPatience.count() << " s in vain for " << what;
            return false;
        }
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// The record in memory behind a gate: each operation waits until the test lets it pass, and
// the lock is held while held is set: another copy's, or, when heldBy names it, something else's.
class GatedRecord final : public RecordStore {
public:
    std::atomic<bool> held{false};
    std::string heldBy;  // set before the worker is asked for a step

    std::int32_t ReadRecord() override {
        Pass("read");
        return memory_.ReadRecord();
    }
    void WriteRecord(std::int32_t value) override {
        Pass("write " + std::to_string(value));
        memory_.WriteRecord(value);
    }
    bool Exclusively(const std::function<void()>& step) override {
        Pass("lock");
        if (held && !heldBy.empty()) throw RecordLockHeld(heldBy);
        return !held && memory_.Exclusively(step);
    }

    // Lets the next n operations pass; Open lets every one pass.
    void Let(int n) {
        const std::lock_guard lock(mutex_);
        permits_ += n;
        changed_.notify_all();
    }
    void Open() { Let(std::numeric_limits<int>::max() / 2); }
    // The operation that waits at the gate, once one does; within kPatience.
    std::string Waiting() {
        std::unique_lock lock(mutex_);
        if (!changed_.wait_for(lock, kPatience,
                               [this] { return !waiting_.empty() && permits_ == 0; })) {
            return "<no operation came to the gate>";
        }
        return waiting_;
    }
    // Waits until n operations in all have passed, for at most kPatience; false when they have
    // not.
    bool AwaitPassed(std::size_t n) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, kPatience, [this, n] { return passed_.size() >= n; });
    }
    // The operations that passed, in order.
    std::vector<std::string> Passed() {
        const std::lock_guard lock(mutex_);
        return passed_;
    }
    // The record in memory; only while the worker's steps have all finished.
    MemoryRecord& Memory() { return memory_; }

private:
    void Pass(const std::string& operation) {
        std::unique_lock lock(mutex_);
        waiting_ = operation;
        changed_.notify_all();
        changed_.wait(lock, [this] { return permits_ > 0; });
        --permits_;
        waiting_.clear();
        passed_.push_back(operation);
        changed_.notify_all();
    }

    MemoryRecord memory_;
    std::mutex mutex_;
    std::condition_variable changed_;
    int permits_ = 0;
    std::string waiting_;
    std::vector<std::string> passed_;
};

// Lock waits of milliseconds, so that the wait for another copy is quickly reported.
constexpr RecordTiming kQuick{1ms, 4ms, 30ms};

class RecordWorkerTest : public ::testing::Test {
protected:
    RecordWorkerTest() { worker.Connect(answers); }
    // Opens the gate so that nothing waits when the worker ends.
    ~RecordWorkerTest() override {
        store.Open();
        worker.Disconnect(answers);
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const std::string& line : window.log) {
            if (line.starts_with("Label10 = ")) shown.push_back(line.substr(10));
        }
        return shown;
    }
    void Deliver() {
        ASSERT_TRUE(worker.Finish(30s));
        posted.Run();
    }

    LoggingWindow window;
    GatedRecord store;
    PostedAnswers answers{window};
    PostedCalls& posted = answers.posted;
    std::vector<std::string>& reports = answers.reports;
    RecordWorker worker{store, kQuick};
};

// The handler paints result, win and credit at once; the record follows once it is stored.
TEST_F(RecordWorkerTest, TheSettlementPaintsBeforeTheStoreIsTouched) {
    store.Memory().stored = 1000;
    GameState state;
    state.Credit = 1000;
    state.HandCategory = kThreeOfAKind;
    SettleRound(state, window, worker);
    EXPECT_EQ(window.label4, "Drilling");
    EXPECT_EQ(window.label2, "1200");
    EXPECT_EQ(store.Waiting(), "lock");
    EXPECT_TRUE(store.Passed().empty());

    store.Let(2);
    EXPECT_EQ(store.Waiting(), "write 1200");
    EXPECT_EQ(posted.Run(), 0);  // nothing is shown before it is stored
    EXPECT_EQ(window.label10, "0");
    store.Let(1);
    Deliver();
    EXPECT_EQ(Shown(), std::vector<std::string>{"1200"});
    EXPECT_EQ(store.Memory().stored, 1200);
}

TEST_F(RecordWorkerTest, RaisesWaitingBehindASlowOneMergeIntoTheHighest) {
    store.Memory().stored = 1000;
    worker.RaiseRecord(1100);
    EXPECT_EQ(store.Waiting(), "lock");
    for (const std::int32_t credit : {1500, 1300, 1400}) worker.RaiseRecord(credit);
    store.Open();
    Deliver();
    EXPECT_EQ(store.Passed(), (std::vector<std::string>{"lock", "read", "write 1100", "lock",
                                                        "read", "write 1500"}));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"1100", "1500"}));
    EXPECT_TRUE(reports.empty());
}

// The first tick keeps its order: the start is in view before its write, the record shown
// once it is done.
TEST_F(RecordWorkerTest, TheFirstTickShowsTheStartBeforeItsWrite) {
    std::vector<std::string> outcomes;
    worker.Tick(1000, [&](const std::string& error) { outcomes.push_back(error); });
    store.Let(3);  // read, lock, read
    EXPECT_EQ(store.Waiting(), "write 1000");
    posted.Run();
    EXPECT_EQ(window.label10, "1000");
    EXPECT_TRUE(outcomes.empty());

    store.Open();
    Deliver();
    EXPECT_EQ(outcomes, std::vector<std::string>{""});
    EXPECT_EQ(Shown(), std::vector<std::string>{"1000"});
}

// A raise turned away by another copy's lock tries again until it gets it, and tells the
// player once that it waits.
// What holds the lock, and what the player is told once the raise has waited for it.
struct HeldCase {
    const char* name;
    const char* heldBy;  // "" for another copy
    const char* report;
    friend void PrintTo(const HeldCase& c, std::ostream* out) { *out << c.name; }
};

class HeldLockTest : public RecordWorkerTest, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(HeldLockTest, IsWaitedForAndReportedOnce) {
    store.Memory().stored = 1000;
    store.heldBy = GetParam().heldBy;
    store.held = true;
    store.Open();
    worker.RaiseRecord(1100);
    ASSERT_TRUE(Polled("the report that the raise waits for the lock", [this] {
        posted.Run();
        return !reports.empty();
    }));
    // It goes on trying.
    ASSERT_TRUE(store.AwaitPassed(store.Passed().size() + 10)) << "ten more tries of the lock";
    EXPECT_FALSE(worker.Finish(0ms));  // still waiting
    store.held = false;
    Deliver();
    EXPECT_EQ(reports, std::vector<std::string>{GetParam().report});
    EXPECT_EQ(store.Memory().stored, 1100);
    EXPECT_EQ(Shown(), std::vector<std::string>{"1100"});
}

constexpr char kOtherUsersLock[] = "Die Sperrdatei gehört einem anderen Benutzer.";

INSTANTIATE_TEST_SUITE_P(Holders, HeldLockTest,
                         ::testing::Values(HeldCase{"AnotherCopy", "", kRecordLockedByOther},
                                           HeldCase{"ALockFileThatCannotBeLocked", kOtherUsersLock,
                                                    kOtherUsersLock}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordWorkerTest, TheEndWaitsForAWriteInFlight) {
    worker.RaiseRecord(1100);
    EXPECT_EQ(store.Waiting(), "lock");
    EXPECT_FALSE(worker.Finish(10ms));  // the raise is held at the gate
    store.Let(2);
    EXPECT_EQ(store.Waiting(), "write 1100");
    EXPECT_FALSE(worker.Finish(10ms));
    std::thread disk([this] { store.Open(); });  // while the end waits
    EXPECT_TRUE(worker.Finish(kCloseLimit));
    disk.join();
    EXPECT_EQ(store.Memory().stored, 1100);
    worker.FinishOrExit(3, 0ms);  // all done: returns
}

// A raise that failed leaves its credit to the close, which stores it before the end.
TEST_F(RecordWorkerTest, TheCloseStoresTheBestCreditThatAFailedRaiseLeft) {
    store.Memory().stored = 1000;
    store.Memory().failWrites = true;
    store.Open();
    worker.RaiseRecord(1500);
    Deliver();
    EXPECT_EQ(reports, std::vector<std::string>{kFailedToSetData});
    store.Memory().failWrites = false;
    worker.Close(3);  // the raise lands within the limit: returns
    EXPECT_EQ(store.Memory().stored, 1500);
}

TEST_F(RecordWorkerTest, TheEndGivesUpOnAStoreThatNeverReturns) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    worker.RaiseRecord(1100);
    EXPECT_EQ(store.Waiting(), "lock");
    EXPECT_EXIT(worker.FinishOrExit(3, 20ms), ::testing::ExitedWithCode(3), "");
}

// Steps still waiting when the worker ends are run; a wait for another copy's lock ends.
TEST(RecordWorkerEnd, RunsTheStepsAskedForAndStopsWaitingForALock) {
    MemoryRecord store;
    store.heldTries = std::numeric_limits<int>::max();
    {
        RecordWorker worker(store);
        worker.RaiseRecord(1100);
    }
    EXPECT_EQ(store.stored, 0);

    store.heldTries = 0;
    {
        RecordWorker worker(store);
        worker.RaiseRecord(1100);
        worker.RaiseRecord(1200);
    }
    EXPECT_EQ(store.stored, 1200);
}

}  // namespace
}  // namespace quintel
