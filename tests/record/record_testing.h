// SPDX-License-Identifier: MIT
// What the store's tests share: a fresh store per test, its paths, and Qt's own writer.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QVariant>
#include <functional>
#include <string>

namespace quintel::testing {

// The test's own XDG_CONFIG_HOME and XDG_CONFIG_DIRS, set by main before any QSettings exists.
QString ConfigHome();
QString SystemConfig();
// The record's folder and file under ConfigHome().
QString StoreFolder();
QString StoreFile();

inline constexpr char kInvalidType[] = "Invalid data type for 'Quintel'";
inline constexpr char kFailedSet[] = "Failed to set data for 'Quintel'";

// The message of the RecordError that action throws, or "" when it throws none.
std::string ErrorOf(const std::function<void()>& action);

// Stores value under the record's name the way QSettings writes it, whatever its kind.
void StoreValue(const QVariant& value);
// The names in the record's folder, sorted.
QStringList StoreFolderEntries();

// Every test starts without a store and without system settings.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override;
};

}  // namespace quintel::testing
