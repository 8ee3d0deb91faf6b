// SPDX-License-Identifier: MIT
// The store on a small file system of its own: read-only, and full.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <string>

#include "fakes.h"
#include "record.h"
#include "round.h"
#include "record_testing.h"
#include "round.h"

namespace quintel::testing {
namespace {

constexpr int kPage = 4096;

bool WriteText(const char* path, const std::string& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.c_str()) == qint64(text.size());
}

// Gives this test process a mount table of its own (as root directly, otherwise inside a new
// user namespace) and mounts a 64 KiB tmpfs on the store's folder. Returns why not, if refused.
std::string MountStoreFolder() {
    if (::unshare(CLONE_NEWNS) != 0) {
        const auto uid = std::to_string(::geteuid()), gid = std::to_string(::getegid());
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 ||
            !WriteText("/proc/self/setgroups", "deny") ||
            !WriteText("/proc/self/uid_map", "0 " + uid + " 1") ||
            !WriteText("/proc/self/gid_map", "0 " + gid + " 1")) {
            return std::string("no mount namespace of its own: ") + std::strerror(errno);
        }
    }
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        !QDir().mkpath(StoreFolder()) ||
        ::mount("tmpfs", StoreFolder().toLocal8Bit(), "tmpfs", 0, "size=64k") != 0) {
        return std::string("no tmpfs: ") + std::strerror(errno);
    }
    return "";
}

class MountedStoreTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        const std::string refused = MountStoreFolder();
        if (!refused.empty()) GTEST_SKIP() << "needs a tmpfs of the test's own: " << refused;
        mounted_ = true;
    }
    void TearDown() override {
        if (mounted_) ::umount2(StoreFolder().toLocal8Bit(), MNT_DETACH);
    }

private:
    bool mounted_ = false;
};

QByteArray StoreContents() {
    QFile file(StoreFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(MountedStoreTest, ReadOnlyStoreStillShowsTheRecord) {
    WriteRecord(2500);
    ASSERT_EQ(
        ::mount(nullptr, StoreFolder().toLocal8Bit(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0)
        << std::strerror(errno);

    GameState state;
    RecordingWindow window;
    SettingsRecordStore store;
    ShowRecordOnce(state, window, store);
    EXPECT_EQ(window.label10, "2500");
    EXPECT_TRUE(state.RecordShown);

    state.Credit = 2550;
    EXPECT_EQ(ErrorOf([&] { RaiseRecord(state, window, store); }), kFailedSet);
    EXPECT_EQ(window.label10, "2550");
    EXPECT_EQ(ReadRecord(), 2500);
}

// Fills the disk, then frees the given number of pages again. A write needs one page for the
// writer's lock file and one for the new store file.
void LeaveFreePages(int pages) {
    const int fd = ::open((StoreFolder() + "/filler").toLocal8Bit(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    const std::string page(kPage, 'x');
    off_t size = 0;
    while (::write(fd, page.data(), kPage) == kPage) size += kPage;
    ASSERT_EQ(::ftruncate(fd, size - pages * kPage), 0);
    ::close(fd);
}

class FullDiskTest : public MountedStoreTest, public ::testing::WithParamInterface<int> {};

TEST_P(FullDiskTest, WriteThatDoesNotFitKeepsTheOldRecord) {
    WriteRecord(2500);
    const QByteArray old = StoreContents();
    LeaveFreePages(GetParam());

    const bool fits = GetParam() >= 2;
    EXPECT_EQ(ErrorOf([] { WriteRecord(-2147483647 - 1); }), fits ? "" : kFailedSet);
    EXPECT_EQ(ReadRecord(), fits ? -2147483647 - 1 : 2500);
    if (!fits) {
        EXPECT_EQ(StoreContents(), old);
    }
    EXPECT_EQ(StoreFolderEntries(), (QStringList{"Quintel.conf", "filler"}));
}

INSTANTIATE_TEST_SUITE_P(FreePages, FullDiskTest, ::testing::Values(0, 1, 2));

}  // namespace
}  // namespace quintel::testing
