// SPDX-License-Identifier: MIT
// The store on a small file system of its own: read-only, and full.
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "fakes.h"
#include "record_testing.h"
#include "round.h"

namespace quintel::testkit {
namespace {

constexpr int kPage = 4096;

class MountedStoreTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        const std::string refused = MountPrivateTmpfs(StoreFolder(), "size=64k,mode=0700");
        if (!refused.empty()) GTEST_SKIP() << "needs a tmpfs of the test's own: " << refused;
        mounted_ = true;
    }
    void TearDown() override {
        if (mounted_) ::umount2(StoreFolder().toLocal8Bit(), MNT_DETACH);
    }

private:
    bool mounted_ = false;
};

TEST_F(MountedStoreTest, ReadOnlyStoreStillShowsTheRecord) {
    store.Exclusively([&] { store.WriteRecord(2500); });
    ASSERT_EQ(
        ::mount(nullptr, StoreFolder().toLocal8Bit(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0)
        << std::strerror(errno);

    GameState state;
    LoggingWindow window;
    ShowRecordOnce(state, window, store);
    EXPECT_EQ(window.label10, "2500");
    EXPECT_TRUE(state.RecordShown);

    state.Credit = 2550;
    EXPECT_EQ(ErrorOf([&] { RaiseRecord(state, window, store); }), kFailedToSetData);
    EXPECT_EQ(window.label10, "2500");  // a record is shown once it is stored
    EXPECT_EQ(store.ReadRecord(), 2500);
    // Where the lock file cannot be written, it is locked read-only.
    EXPECT_TRUE(store.Exclusively([] { EXPECT_EQ(LockAccessMode(), O_RDONLY); }));
}

// Fills the disk, then frees the given number of pages again. A write needs one page, for the
// new store file; the lock file stays empty.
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
    store.WriteRecord(2500);
    const QByteArray old = StoreContents();
    LeaveFreePages(GetParam());

    const bool fits = GetParam() >= 1;
    EXPECT_EQ(ErrorOf([&] { store.Exclusively([&] { store.WriteRecord(-2147483647 - 1); }); }),
              fits ? "" : kFailedToSetData);
    EXPECT_EQ(store.ReadRecord(), fits ? -2147483647 - 1 : 2500);
    if (!fits) {
        EXPECT_EQ(StoreContents(), old);
    }
    EXPECT_EQ(StoreFolderEntries(), (QStringList{"Quintel.conf", "Quintel.record.lock", "filler"}));
}

INSTANTIATE_TEST_SUITE_P(FreePages, FullDiskTest, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return std::to_string(info.param) + "Free"; });

}  // namespace
}  // namespace quintel::testkit
