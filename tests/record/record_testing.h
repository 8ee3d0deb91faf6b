// SPDX-License-Identifier: MIT
// What the store's tests share: a fresh store per test, its paths, Qt's own writer, and a
// file system of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <functional>
#include <string>

#include "record.h"

namespace quintel::testkit {

// The test's own XDG_CONFIG_HOME and XDG_CONFIG_DIRS, set by main before any QSettings exists.
QString ConfigHome();
QString SystemConfig();
// The record's folder and file under ConfigHome().
QString StoreFolder();
QString StoreFile();

// The message of the store's or the game's error that action throws, or "" when it throws none.
std::string ErrorOf(const std::function<void()>& action);

// Stores value under the record's name the way QSettings writes it, whatever its kind.
void StoreValue(const QVariant& value);
// Makes the store file hold exactly contents.
void WriteStoreFile(const QByteArray& contents);
// What the store file holds; empty when it cannot be read.
QByteArray StoreContents();
// The names in the record's folder, sorted.
QStringList StoreFolderEntries();

// How this process holds the record's lock file open: O_RDONLY, O_WRONLY or O_RDWR; -1 when
// it holds no descriptor of it.
int LockAccessMode();

// Text as a file holds it in UTF-16 with its byte order mark, converted by Qt.
QByteArray Utf16(const QString& text, bool bigEndian);

// Gives this process a mount table of its own (as root directly, otherwise inside a new user
// namespace) and mounts a tmpfs of the given options on folder. Returns why not, if refused.
std::string MountPrivateTmpfs(const QString& folder, const char* options);

// How long a test waits for a copy of the game that it started.
inline constexpr int kHelperTimeoutMs = 60000;

// Starts copies of the game that raise the record raises times each, all at once, each with a
// store that pauses pauseMs between its read and its write, and expects that no copy found the
// store below a record it had just raised, that the store, watched meanwhile, never fell and
// ends at the highest credit, and that no copy printed a warning.
void ExpectCopiesRaiseWithoutLoss(int copies, int raises, int pauseMs = 0);

// Every test starts without a store and without system settings.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override;
    SettingsRecordStore store;
};

}  // namespace quintel::testkit
