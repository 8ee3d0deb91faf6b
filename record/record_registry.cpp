// SPDX-License-Identifier: MIT
// The record in the registry on Windows, through QSettings: the registry replaces a value in
// one step and QSettings reports a failed read or write; the lock is a file of the user's own.
#include <QDir>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>

#include "decimal.h"
#include "record.h"

namespace quintel {

namespace {

// HKEY_CURRENT_USER\Software\Orvell\Quintel, without fallbacks to the organisation's key.
class StoreSettings : public QSettings {
public:
    StoreSettings()
        : QSettings(QSettings::NativeFormat, QSettings::UserScope, kRecordOrganisation,
                    kRecordApplication) {
        setFallbacksEnabled(false);
    }
};

// A missing value, and one that holds nothing, read as empty text.
std::string StoredText(const QVariant& value) {
    if (!value.isValid()) return {};
    if (value.typeId() == QMetaType::QString) return value.toString().toStdString();
    if (value.typeId() == QMetaType::QByteArray && value.toByteArray().isEmpty()) return {};
    throw RecordError(kInvalidDataType);
}

}  // namespace

std::string RecordPlace() { return StoreSettings().fileName().toStdString(); }

std::int32_t SettingsRecordStore::ReadRecord() {
    StoreSettings settings;
    const QVariant value = settings.value(kRecordValueName);
    if (settings.status() != QSettings::NoError) throw RecordError(kFailedToGetData);
    return RecordFromText(StoredText(value));
}

void SettingsRecordStore::WriteRecord(std::int32_t value) {
    StoreSettings settings;
    settings.setValue(kRecordValueName, QString::fromStdString(DecimalText(value)));
    settings.sync();
    if (settings.status() != QSettings::NoError) throw RecordError(kFailedToSetData);
}

// The registry has no folder: the lock lies in the user's own application data folder. Qt's
// lock file holds a system lock while its holder runs; it is tried once, and the caller decides
// whether to wait for it.
bool SettingsRecordStore::Exclusively(const std::function<void()>& step) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(folder);
    QLockFile lock(QDir(folder).filePath("Quintel.record.lock"));
    if (!lock.tryLock(0) && lock.error() == QLockFile::LockFailedError) {
        return false;
    }
    step();
    return true;
}

}  // namespace quintel
