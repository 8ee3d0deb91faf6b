// SPDX-License-Identifier: MIT
// The record in the player's settings file: read through QSettings, written atomically and
// checked, and a lock file that makes one copy's read-compare-write a single step.
#include "record.h"

#ifndef _WIN32
#include <unistd.h>
#endif

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "decimal.h"

namespace quintel {

namespace {

using namespace std::chrono_literals;

constexpr char kValueName[] = "Quintel";
constexpr char kInvalidType[] = "Invalid data type for 'Quintel'";
constexpr char kFailedSet[] = "Failed to set data for 'Quintel'";
constexpr char kLockedByOther[] =
    "Der Rekord ist gerade von einem anderen laufenden Quintel gesperrt.";

// A holder keeps a lock for one read and one write, a few milliseconds. QLockFile never takes
// over a lock whose holder is alive (the holder keeps an flock on it), so the short stale time
// only shortens the wait for a lock file that a copy killed at the wrong moment left empty.
constexpr auto kStaleLock = 500ms;
constexpr auto kLockWait = 2s;
constexpr auto kLockPoll = 5ms;

// The player's own settings file and no other: without fallbacks, a record in the
// organisation's file or in the system's folders is never seen.
class StoreSettings : public QSettings {
public:
    StoreSettings()
        : QSettings(QSettings::NativeFormat, QSettings::UserScope, "Orvell", "Quintel") {
        setFallbacksEnabled(false);
    }
};

QString StorePath() { return StoreSettings().fileName(); }

// The lock lies beside the store file; the registry has no folder, so there it lies in the
// user's own application data folder.
QString LockFolder() {
#ifdef Q_OS_WIN
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
#else
    return QFileInfo(StorePath()).path();
#endif
}

// Polls, because Qt's own wait doubles its pause after every try, up to seconds, and so would
// keep waiting long after the lock came free.
bool Acquire(QLockFile& lock) {
    lock.setStaleLockTime(kStaleLock);
    const QDeadlineTimer deadline(kLockWait);
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired()) return false;
        std::this_thread::sleep_for(kLockPoll);
    }
    return true;
}

// A missing value, and one that holds nothing, read as empty text.
std::string StoredText(const QVariant& value) {
    if (!value.isValid()) return {};
    if (value.typeId() == QMetaType::QString) return value.toString().toStdString();
    if (value.typeId() == QMetaType::QByteArray && value.toByteArray().isEmpty()) return {};
    throw RecordError(kInvalidType);
}

#ifndef Q_OS_WIN
// QSettings keeps a parsed copy of a file for as long as its size and modification time, to the
// millisecond, stay the same; a record of the same length that another copy wrote within the
// same clock tick would go unseen. Every write therefore moves the time past the old file's.
QDateTime NewModificationTime(const QString& path) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QFileInfo old(path);
    return old.exists() ? std::max(now, old.lastModified().addMSecs(1)) : now;
}
#endif

}  // namespace

QString RecordPlace() { return StorePath(); }

std::int32_t ReadRecord() { return RecordFromText(StoredText(StoreSettings().value(kValueName))); }

#ifdef Q_OS_WIN
// The registry replaces a value in one step, and QSettings reports a failed write.
void WriteRecord(std::int32_t value) {
    StoreSettings settings;
    settings.setValue(kValueName, QString::fromStdString(DecimalText(value)));
    settings.sync();
    if (settings.status() != QSettings::NoError) throw RecordError(kFailedSet);
}
#else
// The file is written here, not through QSettings: QSettings keeps a change that failed to save
// pending in its process-wide cache, so a later read in this process would show the unsaved
// record and try the save again, unchecked. The text is what QSettings writes for this value.
void WriteRecord(std::int32_t value) {
    const QString path = StorePath();
    const QByteArray contents =
        QByteArray("[General]\n") + kValueName + '=' + DecimalText(value).c_str() + '\n';
    QLockFile writing(path + ".lock");  // the lock QSettings itself takes to write this file
    QSaveFile file(path);
    // Every step is checked before the rename: a failed one leaves the old file in place.
    const bool saved =
        QDir().mkpath(QFileInfo(path).path()) && Acquire(writing) &&
        file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() &&
        file.flush() &&
        file.setFileTime(NewModificationTime(path), QFileDevice::FileModificationTime) &&
        ::fsync(file.handle()) == 0 && file.commit();
    if (!saved) throw RecordError(kFailedSet);
}
#endif

std::int32_t SettingsRecordStore::ReadRecord() { return quintel::ReadRecord(); }

void SettingsRecordStore::WriteRecord(std::int32_t value) { quintel::WriteRecord(value); }

void SettingsRecordStore::Exclusively(const std::function<void()>& step) {
    const QString folder = LockFolder();
    QDir().mkpath(folder);
    QLockFile lock(QDir(folder).filePath("Quintel.record.lock"));
    if (!Acquire(lock) && lock.error() == QLockFile::LockFailedError) {
        throw RecordError(kLockedByOther);
    }
    // Where no lock file can be made (a read-only or full disk, no right to write), no write of
    // the record can succeed either: the step still runs, shows the record, and its write fails.
    step();
}

}  // namespace quintel
