// SPDX-License-Identifier: MIT
// The store's shared test fixture and helpers.
#include "record_testing.h"

#include <QDir>
#include <QSettings>

#include "record.h"

namespace quintel::testing {

QString ConfigHome() { return qEnvironmentVariable("XDG_CONFIG_HOME"); }
QString SystemConfig() { return qEnvironmentVariable("XDG_CONFIG_DIRS"); }
QString StoreFolder() { return ConfigHome() + "/Orvell"; }
QString StoreFile() { return StoreFolder() + "/Quintel.conf"; }

std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const RecordError& error) {
        return error.what();
    }
    return "";
}

void StoreValue(const QVariant& value) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Orvell", "Quintel");
    settings.setValue("Quintel", value);
    settings.sync();
    ASSERT_EQ(settings.status(), QSettings::NoError);
}

QStringList StoreFolderEntries() {
    return QDir(StoreFolder())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

void StoreTest::SetUp() {
    for (const QString& folder : {ConfigHome(), SystemConfig()}) {
        ASSERT_FALSE(folder.isEmpty());
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
    }
}

}  // namespace quintel::testing
