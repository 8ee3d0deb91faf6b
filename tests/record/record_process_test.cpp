// SPDX-License-Identifier: MIT
// Several running copies on one store: copies raising the record at once, and a writer killed
// in the middle of its writes.
#include <signal.h>

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "decimal.h"
#include "record.h"
#include "record_testing.h"

namespace quintel::testing {
namespace {

constexpr int kHelperTimeoutMs = 60000;

TEST_F(StoreTest, CopiesRaisingAtOnceLoseNoRecord) {
    constexpr int kCopies = 8;
    constexpr int kRaises = 200;
    std::vector<std::unique_ptr<QProcess>> copies;
    for (int seed = 1; seed <= kCopies; ++seed) {
        copies.push_back(std::make_unique<QProcess>());
        copies.back()->start(RECORD_HELPER,
                             {"raise", QString::number(seed), QString::number(kRaises)});
    }
    for (auto& copy : copies) {
        ASSERT_TRUE(copy->waitForStarted(kHelperTimeoutMs));
        copy->closeWriteChannel();
    }
    std::int32_t highest = 0;
    int below = 0;
    for (auto& copy : copies) {
        ASSERT_TRUE(copy->waitForFinished(kHelperTimeoutMs));
        ASSERT_EQ(copy->exitCode(), 0) << copy->readAllStandardError().data();
        const QStringList figures = QString(copy->readAllStandardOutput()).split(' ');
        ASSERT_EQ(figures.size(), 2);
        highest = std::max(highest, figures[0].toInt());
        below += figures[1].toInt();
    }
    EXPECT_EQ(below, 0) << "times a copy found the store below the record it had just raised";
    EXPECT_EQ(ReadRecord(), highest);
}

TEST_F(StoreTest, WriterKilledMidWriteLeavesAValidRecord) {
    constexpr int kKills = 50;
    const QStringList records = {"1000", "-2147483648", "2147483647", "7", "-150", "123456"};
    std::mt19937 random(16);
    int insideWrite = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        QProcess writer;
        writer.start(RECORD_HELPER, QStringList{"write-loop"} + records);
        ASSERT_TRUE(writer.waitForReadyRead(kHelperTimeoutMs))
            << writer.readAllStandardError().data();
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished(kHelperTimeoutMs));
        ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit) << writer.readAllStandardError().data();

        // A writer killed between the two steps of its rename can leave its temporary file
        // behind; the store itself is never touched before the rename.
        insideWrite += QFile::exists(StoreFile() + ".lock");
        const QString record = QString::fromStdString(DecimalText(ReadRecord()));
        ASSERT_TRUE(records.contains(record))
            << "kill " << kill << " left " << record.toStdString();
    }
    RecordProperty("KilledInsideAWrite", insideWrite);
    RecordProperty("TemporaryFilesLeft", static_cast<int>(StoreFolderEntries().size()) - 1 -
                                             QFile::exists(StoreFile() + ".lock"));
}

}  // namespace
}  // namespace quintel::testing
