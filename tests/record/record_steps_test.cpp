// SPDX-License-Identifier: MIT
// The steps on the stored record as the worker runs them: the first tick shows or starts the
// record, the settlement raises it only when higher, another copy's lock, and the first tick's
// retry.
#include "record_steps.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "fakes.h"
#include "round.h"

namespace quintel {
namespace {

using testkit::LoggingWindow;
using testkit::MemoryRecord;
using testkit::WorkedRecord;

TEST(FirstTick, ShowsTheStoredRecordOrStartsOneAtTheCredit) {
    struct Row {
        std::int32_t stored, credit;
        const char* shown;
        std::int32_t after;
    };
    // A deal before the tick: the credit stored is the one shown.
    for (const Row row : {Row{2500, 1000, "2500", 2500}, Row{-150, 1000, "-150", -150},
                          Row{0, 1000, "1000", 1000}, Row{0, 900, "900", 900}}) {
        GameState state;
        state.Credit = row.credit;
        LoggingWindow window;
        WorkedRecord record(window);
        record.store.stored = row.stored;
        EXPECT_EQ(record.Tick(state), "");
        EXPECT_EQ(window.label10, row.shown);
        EXPECT_EQ(record.store.stored, row.after);
        EXPECT_EQ(record.store.writes, row.stored == 0 ? 1 : 0);
        EXPECT_EQ(record.store.locks, row.stored == 0 ? 1 : 0);  // showing a record only reads
        EXPECT_EQ(record.store.unguardedWrites, 0);
        EXPECT_TRUE(state.RecordShown);

        record.store.stored = 7777;  // later ticks change nothing, whatever the store holds
        record.Tick(state);
        EXPECT_EQ(window.label10, row.shown);
        EXPECT_EQ(record.store.writes, row.stored == 0 ? 1 : 0);
    }
}

// A first tick whose write failed: the store could be read but not written.
class FirstTickAfterAFailedWrite : public ::testing::Test {
protected:
    void SetUp() override {
        record.store.failWrites = true;
        EXPECT_EQ(record.Tick(state), kFailedToSetData);
    }
    GameState state;
    LoggingWindow window;
    WorkedRecord record{window};
};

TEST_F(FirstTickAfterAFailedWrite, StaysUndoneUntilTheStoreRecovers) {
    EXPECT_FALSE(state.RecordShown);
    EXPECT_EQ(window.label10, "1000");  // shown before the write failed

    record.store.failWrites = false;
    EXPECT_EQ(record.Tick(state), "");
    EXPECT_TRUE(state.RecordShown);
    EXPECT_EQ(record.store.stored, 1000);
}

// A store that cannot be read leaves the start in view, the record the game knows, rather than
// none.
TEST(FirstTick, RetryOfAFailingReadShowsTheStartAndLocksAndWritesNothing) {
    GameState state;
    LoggingWindow window;
    WorkedRecord record(window);
    record.store.failReads = true;
    for (int tick = 0; tick < 3; ++tick) EXPECT_EQ(record.Tick(state), kInvalidDataType);
    EXPECT_EQ(record.store.locks, 0);
    EXPECT_EQ(record.store.writes, 0);
    EXPECT_EQ(window.log, std::vector<std::string>{"Label10 = 1000"});
    EXPECT_FALSE(state.RecordShown);
}

// The tick failed, rounds were played while the store could not be written, then it recovered:
// the failed raise and the failed retry left the start in view, and the tick shows what it now
// stores, the credit of that moment.
TEST_F(FirstTickAfterAFailedWrite, RetriedAfterRoundsShowsTheCreditItStores) {
    state.Credit = 2200;
    SettleRound(state, window, record.service);
    record.Deliver();
    EXPECT_EQ(window.label10, "1000");
    EXPECT_EQ(record.reports, std::vector<std::string>{kFailedToSetData});
    EXPECT_EQ(record.Tick(state), kFailedToSetData);
    EXPECT_EQ(window.label10, "1000");  // nor does a retry that fails show its start

    record.store.failWrites = false;
    EXPECT_EQ(record.Tick(state), "");
    EXPECT_EQ(window.label10, "2200");
    EXPECT_EQ(record.store.stored, 2200);
    EXPECT_TRUE(state.RecordShown);
}

// A start shown before a write that failed stays in view, and a retry at a lower credit stores
// it: what is in view is what is stored.
TEST_F(FirstTickAfterAFailedWrite, RetriedAtALowerCreditStoresTheStartInView) {
    state.Credit = 800;
    record.store.failWrites = false;
    EXPECT_EQ(record.Tick(state), "");
    EXPECT_EQ(window.label10, "1000");
    EXPECT_EQ(record.store.stored, 1000);
}

// A store that cannot be written and holds no record: the start stays in view through rounds
// that end at no credit, which beats no record, and through the retries after them.
TEST_F(FirstTickAfterAFailedWrite, AStoreWithoutARecordLeavesTheStartInView) {
    for (const std::int32_t credit : {0, -50}) {
        state.Credit = credit;  // category 0 adds nothing
        SettleRound(state, window, record.service);
        record.Deliver();
        EXPECT_EQ(window.label10, "1000") << credit;
        EXPECT_EQ(record.Tick(state), kFailedToSetData);
        EXPECT_EQ(window.label10, "1000") << credit;
    }
    EXPECT_TRUE(record.reports.empty());
}

TEST(SettleRecord, RaisedOnlyWhenTheCreditBeatsIt) {
    struct Row {
        std::int32_t stored, credit;
        bool raised;
    };
    for (const Row row : {Row{1000, 1050, true}, Row{1000, 1000, false}, Row{2500, 2450, false},
                          Row{0, -50, false}, Row{-150, -50, true}}) {
        GameState state;
        state.Credit = row.credit;  // category 0 adds nothing
        LoggingWindow window;
        WorkedRecord record(window);
        record.store.stored = row.stored;
        SettleRound(state, window, record.service);
        record.Deliver();
        EXPECT_EQ(record.store.stored, row.raised ? row.credit : row.stored)
            << row.stored << " " << row.credit;
        EXPECT_EQ(window.label10, std::to_string(row.raised ? row.credit : row.stored));
        EXPECT_EQ(record.store.locks, 1);
        EXPECT_EQ(record.store.unguardedWrites, 0);
        EXPECT_TRUE(record.reports.empty());
    }
}

// What is in view after a step is what the store holds, also where it was lowered behind the
// game's back: the value a raise wrote, or the one that the credit did not beat. A step that
// failed leaves the record in view as it was.
TEST(SettleRecord, ShowsWhatTheStoreHoldsAfterAnOutsideLowering) {
    GameState state;
    LoggingWindow window;
    WorkedRecord record(window);
    record.store.stored = 5000;
    EXPECT_EQ(record.Tick(state), "");
    EXPECT_EQ(window.label10, "5000");
    const struct {
        std::int32_t lowered, credit;
        bool failWrites;
        const char* shown;
        std::int32_t stored;
    } rows[] = {{800, 1000, false, "1000", 1000},
                {900, 700, false, "900", 900},
                {0, -50, false, "900", 0},  // the player removed it: no record to show
                {600, 1200, true, "900", 600},
                // The next raise stores the best credit that the failed one left unstored.
                {600, 1100, false, "1200", 1200}};
    for (const auto& row : rows) {
        record.store.stored = row.lowered;
        record.store.failWrites = row.failWrites;
        state.Credit = row.credit;  // category 0 adds nothing
        SettleRound(state, window, record.service);
        record.Deliver();
        EXPECT_EQ(window.label10, row.shown) << row.lowered << " " << row.credit;
        EXPECT_EQ(record.store.stored, row.stored);
    }
}

TEST(SettleRecord, DoesNothingWhileAnotherCopyHoldsTheLock) {
    MemoryRecord record;
    record.stored = 1000;
    record.heldTries = 1;
    std::vector<std::int32_t> shown;
    const ShowRecord show = [&shown](std::int32_t r) { shown.push_back(r); };
    EXPECT_FALSE(RaiseRecord(1100, record, show));
    EXPECT_EQ(record.locks, 0);
    EXPECT_EQ(record.stored, 1000);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(RaiseRecord(1100, record, show));
    EXPECT_EQ(record.stored, 1100);
    EXPECT_EQ(shown, std::vector<std::int32_t>{1100});
}

// A raise that failed: the record stands at 1000 in view and in the store, round 1 reached
// 1500, and its raise failed by the row's fault. Then the store recovers; the best credit
// reached is the one stored at the next chance, and never lowers what is stored.
struct OwedCase {
    const char* name;
    std::function<void(MemoryRecord&store)> fault, recover;
    // The next chance, on the record in view and the game's state.
    std::function<void(WorkedRecord& record, GameState& state, LoggingWindow& window)> chance;
    std::int32_t stored;
    const char* shown;  // nullptr where nothing is left to show it
    friend void PrintTo(const OwedCase& c, std::ostream* out) { *out << c.name; }
};

class OwedRaise : public ::testing::TestWithParam<OwedCase> {};

TEST_P(OwedRaise, IsStoredAtTheNextChance) {
    const OwedCase& row = GetParam();
    GameState state;
    LoggingWindow window;
    WorkedRecord record(window);
    record.store.stored = 1000;
    ASSERT_EQ(record.Tick(state), "");
    row.fault(record.store);
    state.Credit = 1500;  // category 0 adds nothing
    SettleRound(state, window, record.service);
    record.Deliver();
    ASSERT_EQ(record.reports.size(), 1u);
    EXPECT_EQ(window.label10, "1000");
    EXPECT_EQ(record.store.stored, 1000);

    row.recover(record.store);
    row.chance(record, state, window);
    record.Deliver();
    EXPECT_EQ(record.store.stored, row.stored);
    if (row.shown != nullptr) EXPECT_EQ(window.label10, row.shown);
    EXPECT_EQ(record.reports.size(), 1u);
    EXPECT_EQ(record.store.unguardedWrites, 0);
}

void FailWrites(MemoryRecord& store) { store.failWrites = true; }
void FailReads(MemoryRecord& store) { store.failReads = true; }
void HoldTheLock(MemoryRecord& store) { store.heldTries = 1; }  // inline: a failure
void Recover(MemoryRecord& store) { store.failWrites = store.failReads = false; }
void AnotherCopyRaises(MemoryRecord& store) {
    Recover(store);
    store.stored = 2000;
}
void SettleAt(std::int32_t credit, WorkedRecord& record, GameState& state, LoggingWindow& window) {
    state.Credit = credit;
    SettleRound(state, window, record.service);
}
void NextRound(WorkedRecord& record, GameState& state, LoggingWindow& window) {
    SettleAt(1200, record, state, window);
}
void NextRoundBelowTheRecord(WorkedRecord& record, GameState& state, LoggingWindow& window) {
    SettleAt(800, record, state, window);
}
void RetryTick(WorkedRecord& record, GameState& state, LoggingWindow&) {
    state.Credit = 700;
    EXPECT_EQ(record.Tick(state), "");  // the first tick's completed long ago: only what is owed
}
void Close(WorkedRecord& record, GameState&, LoggingWindow&) { record.service.Close(0); }

INSTANTIATE_TEST_SUITE_P(
    Chances, OwedRaise,
    ::testing::Values(
        OwedCase{"ANextRound", FailWrites, Recover, NextRound, 1500, "1500"},
        OwedCase{"ANextRoundBelowTheRecord", FailWrites, Recover, NextRoundBelowTheRecord, 1500,
                 "1500"},
        OwedCase{"ANextRoundAfterAFailedRead", FailReads, Recover, NextRound, 1500, "1500"},
        OwedCase{"ANextRoundAfterAHeldLock", HoldTheLock, Recover, NextRound, 1500, "1500"},
        OwedCase{"TheRetry", FailWrites, Recover, RetryTick, 1500, "1500"},
        OwedCase{"TheClose", FailWrites, Recover, Close, 1500, nullptr},
        OwedCase{"ANextRoundAfterAnotherCopyRaisedItHigher", FailWrites, AnotherCopyRaises,
                 NextRound, 2000, "2000"},
        OwedCase{"TheCloseAfterAnotherCopyRaisedItHigher", FailWrites, AnotherCopyRaises, Close,
                 2000, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// A write whose value was in place when it failed (its last sync did): what is stored is read
// back and shown, and the failure reported; nothing is owed.
TEST(FailedWrite, ThatStoredTheValueShowsIt) {
    GameState state;
    LoggingWindow window;
    WorkedRecord record(window);
    record.store.failAfterWrites = true;
    EXPECT_EQ(record.Tick(state), kFailedToSetData);
    EXPECT_EQ(window.label10, "1000");
    EXPECT_EQ(record.store.stored, 1000);
    EXPECT_EQ(record.Tick(state), "");  // the retry finds it stored: no write
    EXPECT_EQ(record.store.writes, 1);

    state.Credit = 1400;
    SettleRound(state, window, record.service);
    record.Deliver();
    EXPECT_EQ(window.label10, "1400");
    EXPECT_EQ(record.store.stored, 1400);
    EXPECT_EQ(record.reports, std::vector<std::string>{kFailedToSetData});
    record.service.Close(0);
    EXPECT_EQ(record.store.writes, 2);
}

TEST(FirstTickRetry, BacksOffFromHalfASecondToAMinute) {
    int pause = 1;  // Timer1's interval before the first failure
    std::vector<int> pauses;
    for (int i = 0; i < 10; ++i) pauses.push_back(pause = NextRetryMs(pause));
    EXPECT_EQ(pauses,
              (std::vector<int>{500, 1000, 2000, 4000, 8000, 16000, 32000, 60000, 60000, 60000}));
}

}  // namespace
}  // namespace quintel
