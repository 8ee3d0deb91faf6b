// SPDX-License-Identifier: MIT
// The steps on the stored record as the worker runs them: the first tick shows or starts the
// record, the settlement raises it only when higher, another copy's lock, and the first tick's
// retry.
#include "record_steps.h"

#include <gtest/gtest.h>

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
        EXPECT_EQ(record.FirstTick(state), "");
        EXPECT_EQ(window.label10, row.shown);
        EXPECT_EQ(record.store.stored, row.after);
        EXPECT_EQ(record.store.writes, row.stored == 0 ? 1 : 0);
        EXPECT_EQ(record.store.locks, row.stored == 0 ? 1 : 0);  // showing a record only reads
        EXPECT_EQ(record.store.unguardedWrites, 0);
        EXPECT_TRUE(state.RecordShown);

        record.store.stored = 7777;  // later ticks change nothing, whatever the store holds
        record.FirstTick(state);
        EXPECT_EQ(window.label10, row.shown);
        EXPECT_EQ(record.store.writes, row.stored == 0 ? 1 : 0);
    }
}

// A first tick whose write failed: the store could be read but not written.
class FirstTickAfterAFailedWrite : public ::testing::Test {
protected:
    void SetUp() override {
        record.store.failWrites = true;
        EXPECT_EQ(record.FirstTick(state), kFailedToSetData);
    }
    GameState state;
    LoggingWindow window;
    WorkedRecord record{window};
};

TEST_F(FirstTickAfterAFailedWrite, StaysUndoneUntilTheStoreRecovers) {
    EXPECT_FALSE(state.RecordShown);
    EXPECT_EQ(window.label10, "1000");  // shown before the write failed

    record.store.failWrites = false;
    EXPECT_EQ(record.FirstTick(state), "");
    EXPECT_TRUE(state.RecordShown);
    EXPECT_EQ(record.store.stored, 1000);
}

TEST(FirstTick, RetryOfAFailingReadLocksAndWritesNothing) {
    GameState state;
    LoggingWindow window;
    WorkedRecord record(window);
    record.store.failReads = true;
    for (int tick = 0; tick < 3; ++tick) EXPECT_EQ(record.FirstTick(state), kInvalidDataType);
    EXPECT_EQ(record.store.locks, 0);
    EXPECT_EQ(record.store.writes, 0);
    EXPECT_TRUE(window.log.empty());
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
    EXPECT_EQ(record.FirstTick(state), kFailedToSetData);
    EXPECT_EQ(window.label10, "1000");  // nor does a retry that fails show its start

    record.store.failWrites = false;
    EXPECT_EQ(record.FirstTick(state), "");
    EXPECT_EQ(window.label10, "2200");
    EXPECT_EQ(record.store.stored, 2200);
    EXPECT_TRUE(state.RecordShown);
}

// A start shown before a write that failed stays in view, and a retry at a lower credit stores
// it: what is in view is what is stored.
TEST_F(FirstTickAfterAFailedWrite, RetriedAtALowerCreditStoresTheStartInView) {
    state.Credit = 800;
    record.store.failWrites = false;
    EXPECT_EQ(record.FirstTick(state), "");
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
        EXPECT_EQ(record.FirstTick(state), kFailedToSetData);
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
    EXPECT_EQ(record.FirstTick(state), "");
    EXPECT_EQ(window.label10, "5000");
    const struct {
        std::int32_t lowered, credit;
        bool failWrites;
        const char* shown;
        std::int32_t stored;
    } rows[] = {{800, 1000, false, "1000", 1000},
                {900, 700, false, "900", 900},
                {600, 1200, true, "900", 600},
                {0, -50, false, "900", 0}};  // the player removed it: no record to show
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

TEST(FirstTickRetry, BacksOffFromHalfASecondToAMinute) {
    int pause = 1;  // Timer1's interval before the first failure
    std::vector<int> pauses;
    for (int i = 0; i < 10; ++i) pauses.push_back(pause = NextRetryMs(pause));
    EXPECT_EQ(pauses,
              (std::vector<int>{500, 1000, 2000, 4000, 8000, 16000, 32000, 60000, 60000, 60000}));
}

}  // namespace
}  // namespace quintel
