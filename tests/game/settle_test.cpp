// SPDX-License-Identifier: MIT
// The settlement: result text, win, credit, the record, and the credit's upper bound.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "fakes.h"
#include "pay_table.h"
#include "round.h"

namespace quintel {
namespace {

using testkit::LoggingWindow;
using testkit::MemoryRecord;
using testkit::WorkedRecord;

struct PayCase {
    int category;
    const char* text;
    const char* win;
    std::int32_t credit;  // after a deal that left 900
    friend void PrintTo(const PayCase& c, std::ostream* out) { *out << c.text << ", " << c.win; }
};

class Settle : public ::testing::TestWithParam<PayCase> {};

// The win shown is always the amount added, for flush, full house and four of a kind too.
TEST_P(Settle, ShowsTheTextAndThePaidWin) {
    GameState state;
    state.Credit = 900;
    state.HandCategory = static_cast<HandCategoryCode>(GetParam().category);
    LoggingWindow window;
    WorkedRecord record(window);
    record.store.stored = 100'000;
    SettleRound(state, window, record.service);
    EXPECT_EQ(window.label4, GetParam().text);
    EXPECT_EQ(window.label6, GetParam().win);
    EXPECT_EQ(state.Credit, GetParam().credit);
    EXPECT_EQ(window.label2, std::to_string(GetParam().credit));
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(window.Enabled(CheckBox(k)));
}

INSTANTIATE_TEST_SUITE_P(
    PayTable, Settle,
    ::testing::Values(PayCase{0, "Sie haben nichts", "0", 900}, PayCase{1, "1 Paar", "50", 950},
                      PayCase{2, "2 Paar", "100", 1000}, PayCase{3, "Drilling", "200", 1100},
                      PayCase{4, "Flach", "300", 1200},
                      PayCase{5,
                              "Stra\xc3\x9f"
                              "e",
                              "600", 1500},
                      PayCase{6, "Full House", "900", 1800}, PayCase{7, "4 Gleiche", "1300", 2200},
                      PayCase{8,
                              "Farbstra\xc3\x9f"
                              "e",
                              "5000", 5900}),
    // The result text names the row: without its spaces, and with ss for the one letter a
    // test name cannot hold.
    [](const auto& info) {
        std::string name;
        for (std::string_view text = info.param.text; !text.empty(); text.remove_prefix(1)) {
            if (text.starts_with("\xc3\x9f")) {
                name += "ss";
                text.remove_prefix(1);
            } else if (text.front() != ' ') {
                name += text.front();
            }
        }
        return name;
    });

// A failed raise is reported once and leaves the record in view as it was: a record is shown
// only once it is stored.
TEST(SettleRecord, StoreErrorsLeaveThePayoutAndTheRecordInView) {
    struct Row {
        bool failReads, failWrites;
        const char* report;
    };
    for (const Row row : {Row{false, true, kFailedToSetData}, Row{true, false, kInvalidDataType}}) {
        GameState state;
        state.Credit = 900;
        state.HandCategory = kOnePair;
        LoggingWindow window;
        window.label10 = "920";
        WorkedRecord record(window);
        record.store.failReads = row.failReads;
        record.store.failWrites = row.failWrites;
        SettleRound(state, window, record.service);
        record.Deliver();
        EXPECT_EQ(state.Credit, 950);
        EXPECT_EQ(window.label2, "950");
        EXPECT_EQ(window.label10, "920");
        for (int k = 1; k <= 5; ++k) EXPECT_FALSE(window.Enabled(CheckBox(k)));
        EXPECT_EQ(record.store.lockDepth, 0);
        EXPECT_EQ(record.reports, std::vector<std::string>{row.report});
    }
}

TEST(SettleRecord, CreditStopsAtTheLargest32BitValue) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    for (const std::int32_t credit : {kMax - 4999, kMax - 50, kMax}) {
        GameState state;
        state.Credit = credit;
        state.HandCategory = kStraightFlush;
        LoggingWindow window;
        WorkedRecord record(window);
        SettleRound(state, window, record.service);
        record.Deliver();
        EXPECT_EQ(state.Credit, kMax) << credit;
        EXPECT_EQ(window.label2, "2147483647");
        EXPECT_EQ(record.store.stored, kMax);
    }
}

}  // namespace
}  // namespace quintel
