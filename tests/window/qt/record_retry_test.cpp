// SPDX-License-Identifier: MIT
// The first tick on a store that keeps failing: one report, then retries that back off to a
// minute and, while they only read, lock and write nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "card_pictures.h"
#include "draws.h"
#include "fakes.h"
#include "main_window.h"
#include "record.h"
#include "record_worker.h"
#include "wait.h"

namespace quintel {
namespace {

TEST(RecordRetry, BacksOffToAMinuteAndTouchesNothingWhileItOnlyReads) {
    const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    const QByteArray contents = "[General]\nQuintel=@ByteArray(12)\n";
    ASSERT_TRUE(QDir().mkpath(config.filePath("Orvell")));
    QFile file(config.filePath("Orvell/Quintel.conf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(contents), contents.size());
    file.close();

    testkit::ScriptedRandom random(testkit::kZeros);
    SettingsRecordStore store;
    RecordWorker record(store);
    CardPictures pictures;
    TForm1 form(random, record, pictures);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(testkit::Eventually([&] { return form.findChild<QMessageBox*>() != nullptr; }));
    EXPECT_EQ(form.findChild<QMessageBox*>()->text(), QString(kInvalidDataType));
    form.findChild<QMessageBox*>()->button(QMessageBox::Ok)->click();
    ASSERT_TRUE(testkit::Eventually([&] { return form.findChild<QMessageBox*>() == nullptr; }));
    EXPECT_EQ(form.Timer1->interval(), 500);

    // Each tick that fails doubles the pause before the next one, up to a minute. The tick
    // only asks: the timer waits until the failure comes back from the worker.
    for (const int pause : {1000, 2000, 4000, 8000, 16000, 32000, 60000, 60000}) {
        ASSERT_TRUE(QMetaObject::invokeMethod(form.Timer1, "timeout"));
        EXPECT_FALSE(form.Timer1->isActive());
        ASSERT_TRUE(testkit::Eventually([&] { return form.Timer1->isActive(); }));
        EXPECT_EQ(form.Timer1->interval(), pause);
    }
    EXPECT_EQ(form.findChild<QMessageBox*>(), nullptr);  // the same failure is not reported again
    EXPECT_EQ(QDir(config.filePath("Orvell"))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"Quintel.conf"});
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), contents);
}

}  // namespace
}  // namespace quintel
