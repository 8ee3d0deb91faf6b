// SPDX-License-Identifier: MIT
// Several running copies on one store: copies raising the record at once, also on a slow
// store, and a writer killed in the middle of its writes.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <chrono>
#include <random>
#include <thread>

#include "decimal.h"
#include "record_testing.h"

namespace quintel::testkit {
namespace {

TEST_F(StoreTest, CopiesRaisingAtOnceLoseNoRecord) { ExpectCopiesRaiseWithoutLoss(8, 200); }

// On a slow disk each raise holds the lock through its read's pause, and the others wait.
TEST_F(StoreTest, CopiesRaisingOnASlowStoreLoseNoRecord) { ExpectCopiesRaiseWithoutLoss(8, 25, 5); }

// The writer's temporary files beside the store.
const QRegularExpression kTemporaryName("^\\.Quintel\\.conf\\.quintel-write-[A-Za-z0-9]{8}$");

QStringList TemporaryFiles() { return StoreFolderEntries().filter(kTemporaryName); }

// The creations in the store's folder, as inotify reports them.
class Creations {
public:
    Creations() : fd_(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {}
    Creations(const Creations&) = delete;
    Creations& operator=(const Creations&) = delete;
    ~Creations() { ::close(fd_); }

    // Forgets what came so far, watching the folder from now on, once it exists.
    void Forget() {
        if (!watched_)
            watched_ = ::inotify_add_watch(fd_, StoreFolder().toLocal8Bit(), IN_CREATE) >= 0;
        while (::read(fd_, buffer_, sizeof buffer_) > 0) {
        }
    }
    // Waits until a temporary file is created, for up to the helpers' time; false when none was.
    bool AwaitTemporaryFile() {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(kHelperTimeoutMs);
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd ready{fd_, POLLIN, 0};
            if (::poll(&ready, 1, 100) <= 0) continue;
            const ssize_t size = ::read(fd_, buffer_, sizeof buffer_);
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer_ + at);
                if (event->len > 0 && kTemporaryName.match(event->name).hasMatch()) return true;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return false;
    }

private:
    int fd_;
    bool watched_ = false;
    alignas(inotify_event) char buffer_[4096];
};

// Kills a writer at random moments, and every other one just as it has created a temporary
// file (a moment that a store which syncs in no time, such as one in memory, leaves too short
// for a random kill to find), until 20 kills have fallen between a temporary file's creation
// and its rename; every kill leaves one of the records it wrote. The next write then removes
// the temporary files once they are old enough to be no running writer's.
TEST_F(StoreTest, WriterKilledMidWriteLeavesAValidRecordAndNoLitter) {
    constexpr int kLeftBehind = 20;
    constexpr int kMostKills = 2000;
    const QStringList records = {"1000", "-2147483648", "2147483647", "7", "-150", "123456"};
    std::mt19937 random(16);
    Creations creations;
    int kills = 0;
    for (; kills < kMostKills && TemporaryFiles().size() < kLeftBehind; ++kills) {
        QProcess writer;
        writer.start(RECORD_HELPER, QStringList{"write-loop"} + records);
        ASSERT_TRUE(writer.waitForReadyRead(kHelperTimeoutMs))
            << writer.readAllStandardError().data();
        if (kills % 2 == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        } else {
            creations.Forget();
            ASSERT_TRUE(creations.AwaitTemporaryFile())
                << "kill " << kills << ": the writer created no temporary file in "
                << kHelperTimeoutMs << " ms";
        }
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished(kHelperTimeoutMs));
        ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit) << writer.readAllStandardError().data();
        const QString record = QString::fromStdString(DecimalText(store.ReadRecord()));
        ASSERT_TRUE(records.contains(record))
            << "kill " << kills << " left " << record.toStdString();
    }
    RecordProperty("Kills", kills);
    ASSERT_EQ(TemporaryFiles().size(), kLeftBehind) << "in " << kills << " kills";

    // A minute later one is still younger: a copy that is writing just now.
    const QStringList left = TemporaryFiles();
    const timespec old[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 120, 0}};
    for (const QString& name : left.mid(1)) {
        ASSERT_EQ(::utimensat(AT_FDCWD, (StoreFolder() + '/' + name).toLocal8Bit(), old, 0), 0);
    }
    store.WriteRecord(2500);
    EXPECT_EQ(TemporaryFiles(), left.mid(0, 1));
    EXPECT_EQ(store.ReadRecord(), 2500);
}

}  // namespace
}  // namespace quintel::testkit
