// SPDX-License-Identifier: MIT
// Waiting in a Qt window test for what the event loop brings, with the outcome as GoogleTest's:
// checked by ASSERT_TRUE or EXPECT_TRUE, a failure says what was found last.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTest>
#include <ostream>

QT_BEGIN_NAMESPACE
// A text as a failure shows it.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace quintel::testkit {

// Runs the event loop until done() holds, for up to five seconds.
template <typename Done>
::testing::AssertionResult Eventually(Done done, int limitMs = 5000) {
    if (QTest::qWaitFor(done, limitMs)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "still not so after " << limitMs << " ms";
}

// Runs the event loop until value() equals want, for up to five seconds.
template <typename Value, typename Want>
::testing::AssertionResult Becomes(Value value, const Want& want, int limitMs = 5000) {
    if (Eventually([&] { return value() == want; }, limitMs)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "found " << ::testing::PrintToString(value()) << " where "
           << ::testing::PrintToString(want) << " was awaited for " << limitMs << " ms";
}

}  // namespace quintel::testkit
