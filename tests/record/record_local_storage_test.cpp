// SPDX-License-Identifier: MIT
// The record in the browser's local storage: a value of any content read by the text rules,
// the record written as decimal text, storage that the browser refuses, and a second tab.
#include <emscripten.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "record.h"
#include "record_steps.h"

namespace quintel {
namespace {

// clang-format off
// The stored value: a JavaScript expression, so that any string can be stored; "null" for none.
EM_JS(void, store_value, (const char* expression), {
    const value = eval(UTF8ToString(expression));
    if (value === null) storageDouble.items.delete("Quintel");
    else storageDouble.items.set("Quintel", value);
});
EM_JS(bool, stored_is, (const char* text), {
    return storageDouble.items.get("Quintel") === UTF8ToString(text);
});
EM_JS(void, refuse, (const char* all, const char* set), {
    storageDouble.refuseAll = UTF8ToString(all);
    storageDouble.refuseSet = UTF8ToString(set);
});
// clang-format on

class LocalStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        refuse("", "");
        store_value("null");
    }
    SettingsRecordStore store;
};

struct ValueCase {
    const char* name;
    const char* stored;  // as JavaScript
    std::int32_t record;
    friend void PrintTo(const ValueCase& c, std::ostream* out) { *out << c.name; }
};

class StoredValueTest : public LocalStorageTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(StoredValueTest, ReadsByTheTextRules) {
    store_value(GetParam().stored);
    EXPECT_EQ(store.ReadRecord(), GetParam().record) << GetParam().stored;
}

INSTANTIATE_TEST_SUITE_P(
    Values, StoredValueTest,
    ::testing::Values(ValueCase{"None", "null", 0}, ValueCase{"Empty", "''", 0},
                      ValueCase{"Plain", "'2500'", 2500}, ValueCase{"Negative", "'-150'", -150},
                      ValueCase{"Plus", "'+30'", 30}, ValueCase{"Blanks", "'   42  '", 42},
                      ValueCase{"Garbage", "'abc'", 0},
                      ValueCase{"DigitsThenGarbage", "'1200x5'", 1200},
                      ValueCase{"TooManyDigits", "'99999999999999999999'", 2147483647},
                      ValueCase{"TooNegative", "'-99999999999999999999'", -2147483647 - 1},
                      ValueCase{"LeadingZeros", "'0'.repeat(100000) + '7'", 7},
                      ValueCase{"ZeroCharacter", "'12\\u000034'", 12},
                      ValueCase{"OtherDigits", "'\\u0661\\uff12'", 0},
                      ValueCase{"LoneSurrogate", "'\\ud800' + '5'", 0},
                      ValueCase{"Huge", "'9'.repeat(5000000)", 2147483647}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalStorageTest, WritesTheRecordAsDecimalText) {
    store_value("'garbage'");
    store.WriteRecord(-150);
    EXPECT_TRUE(stored_is("-150"));
    store.WriteRecord(1500);
    EXPECT_TRUE(stored_is("1500"));
    EXPECT_EQ(store.ReadRecord(), 1500);
}

// What the browser refused is named, and what was stored stays. Storage that the browser does
// not give at all holds no record of the page.
struct RefusalCase {
    const char* name;
    const char* all;  // the exception of localStorage itself
    const char* set;  // the exception of its setItem
    std::int32_t read;
    const char* named;
    friend void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }
};

class RefusedTest : public LocalStorageTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedTest, AWriteSaysWhatTheBrowserRefused) {
    store_value("'2500'");
    refuse(GetParam().all, GetParam().set);
    EXPECT_EQ(store.ReadRecord(), GetParam().read);
    try {
        store.WriteRecord(3000);
        FAIL() << "the write was refused";
    } catch (const RecordError& error) {
        EXPECT_EQ(std::string(error.what()), std::string(kStorageRefused) + GetParam().named);
    }
    refuse("", "");
    EXPECT_TRUE(stored_is("2500"));
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedTest,
                         ::testing::Values(RefusalCase{"Full", "", "QuotaExceededError", 2500,
                                                       "localStorage.setItem (QuotaExceededError)"},
                                           RefusalCase{"Denied", "SecurityError", "", 0,
                                                       "localStorage (SecurityError)"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Another tab raised the record after this one showed its own: the settlement's raise reads
// right before it writes, and never lowers it.
TEST_F(LocalStorageTest, ARaiseNeverLowersWhatAnotherTabStored) {
    store_value("'2000'");
    EXPECT_EQ(store.ReadRecord(), 2000);
    store_value("'3000'");
    std::int32_t shown = 0;
    EXPECT_TRUE(RaiseRecord(2500, store, [&](std::int32_t record) { shown = record; }));
    EXPECT_TRUE(stored_is("3000"));
    EXPECT_EQ(shown, 3000);
    EXPECT_TRUE(RaiseRecord(3500, store, [&](std::int32_t record) { shown = record; }));
    EXPECT_TRUE(stored_is("3500"));
    EXPECT_EQ(shown, 3500);
}

TEST(RecordPlace, NamesTheBrowsersStorageAndTheKey) {
    EXPECT_EQ(RecordPlace(), "localStorage des Browsers, Schlüssel Quintel");
}

}  // namespace
}  // namespace quintel
