// SPDX-License-Identifier: MIT
// The store's shared test fixture and helpers.
#include "record_testing.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace quintel::testkit {

namespace {

// This returns true only when the file opens and every byte of text is written.
bool WriteText(const char* path, const std::string& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.c_str()) == qint64(text.size());
}

// This must run right after the failing call, before anything else can change errno.
std::string Refused(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

}  // namespace

// This reads the environment on every call and returns empty when the variable is unset, which
// SetUp refuses.
QString ConfigHome() { return qEnvironmentVariable("XDG_CONFIG_HOME"); }
QString SystemConfig() { return qEnvironmentVariable("XDG_CONFIG_DIRS"); }
QString StoreFolder() { return ConfigHome() + "/Orvell"; }
QString StoreFile() { return StoreFolder() + "/Quintel.conf"; }

// Only std::runtime_error and types derived from it are caught; any other exception goes on to
// gtest.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::runtime_error& error) {  // the store's, or the game's own
        return error.what();
    }
    return "";
}

// This uses the same scope, format and names as the store, so the value lands in StoreFile().
void StoreValue(const QVariant& value) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kRecordOrganisation,
                       kRecordApplication);
    settings.setValue(kRecordValueName, value);
    // sync writes the file now, before the test reads it, and status reports whether that worked.
    settings.sync();
    ASSERT_EQ(settings.status(), QSettings::NoError);
}

void WriteStoreFile(const QByteArray& contents) {
    ASSERT_TRUE(QDir().mkpath(StoreFolder()));
    QFile file(StoreFile());
    // Truncate makes shorter contents replace a longer earlier file entirely.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(contents), contents.size());
}

QByteArray StoreContents() {
    QFile file(StoreFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden and system entries are included, so leftover lock files of any name show up.
QStringList StoreFolderEntries() {
    return QDir(StoreFolder())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name);
}

int LockAccessMode() {
    const QByteArray lock = (StoreFolder() + "/Quintel.record.lock").toLocal8Bit();
    // Each open descriptor is a link in /proc/self/fd whose target is the path it has open.
    for (const QString& fd : QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System)) {
        char target[PATH_MAX];
        const QByteArray link = ("/proc/self/fd/" + fd).toLocal8Bit();
        // readlink adds no terminating zero, so only size bytes of target are used.
        const ssize_t size = ::readlink(link.constData(), target, sizeof target);
        if (size <= 0 || QByteArray(target, size) != lock) continue;
        QFile info("/proc/self/fdinfo/" + fd);
        if (!info.open(QIODevice::ReadOnly)) return -1;
        for (const QByteArray& line : info.readAll().split('\n')) {
            if (line.startsWith("flags:")) {
                // The flags are octal. For example, "flags: 02100002" masked with O_ACCMODE gives
                // 2, which is O_RDWR.
                return line.mid(6).trimmed().toInt(nullptr, 8) & O_ACCMODE;
            }
        }
    }
    return -1;
}

QByteArray Utf16(const QString& text, bool bigEndian) {
    QByteArray bytes;
    // The byte order mark is written first, then each UTF-16 unit as two bytes. For example, 'Q'
    // (0x0051) becomes 00 51 big-endian and 51 00 little-endian.
    for (const QChar c : QChar(QChar::ByteOrderMark) + text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
        bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
    }
    return bytes;
}

std::string MountPrivateTmpfs(const QString& folder, const char* options) {
    // The first try works only for a process allowed to make a mount namespace. The ids are taken
    // before entering the user namespace, because inside it, unmapped, they no longer show the
    // real ones.
    if (::unshare(CLONE_NEWNS) != 0) {
        const auto uid = std::to_string(::geteuid()), gid = std::to_string(::getegid());
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            return Refused("no new mount namespace, not even in a new user namespace");
        }
        // setgroups must be denied before an unprivileged process may write gid_map; the ids are
        // mapped to 0 so the mounts below are allowed.
        if (!WriteText("/proc/self/setgroups", "deny") ||
            !WriteText("/proc/self/uid_map", "0 " + uid + " 1") ||
            !WriteText("/proc/self/gid_map", "0 " + gid + " 1")) {
            return Refused("no user mapping in the new user namespace");
        }
    }
    // Nothing mounted here may reach the machine's own mount table.
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return Refused("cannot make / private in the new mount namespace");
    }
    if (!QDir().mkpath(folder)) return "cannot make the folder " + folder.toStdString();
    // The tmpfs hides whatever the folder held and disappears with the namespace.
    if (::mount("tmpfs", folder.toLocal8Bit(), "tmpfs", 0, options) != 0) {
        return Refused("cannot mount a tmpfs in the new mount namespace");
    }
    return "";
}

void ExpectCopiesRaiseWithoutLoss(int copies, int raises, int pauseMs) {
    std::vector<std::unique_ptr<QProcess>> running;
    // All copies are started before any is waited for, so their raises overlap.
    for (int seed = 1; seed <= copies; ++seed) {
        running.push_back(std::make_unique<QProcess>());
        running.back()->start(RECORD_HELPER, {"raise", QString::number(seed),
                                              QString::number(raises), QString::number(pauseMs)});
    }
    // Reads the store without a lock while the copies run, as any reader may.
    std::atomic<bool> done = false;
    int fell = 0, unreadable = 0;
    std::thread watcher([&] {
        SettingsRecordStore store;
        // fell counts each read lower than the one before; a RecordError counts as unreadable.
        for (std::int32_t last = 0; !done;) {
            try {
                const std::int32_t now = store.ReadRecord();
                fell += now < last;
                last = now;
            } catch (const RecordError&) {
                ++unreadable;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    for (auto& copy : running) {
        ASSERT_TRUE(copy->waitForStarted(kHelperTimeoutMs));
        // This closes each copy's standard input, so a copy reading it sees its end.
        copy->closeWriteChannel();
    }
    std::int32_t highest = 0;
    int below = 0, busy = 0;
    for (auto& copy : running) {
        EXPECT_TRUE(copy->waitForFinished(kHelperTimeoutMs));
        const QByteArray warnings = copy->readAllStandardError();
        EXPECT_EQ(copy->exitCode(), 0) << warnings.data();
        EXPECT_EQ(warnings, "");
        // Each copy prints three space-separated figures: its highest credit, how often it found
        // the store below what it had raised, and how often it found the lock taken.
        const QStringList figures = QString(copy->readAllStandardOutput()).split(' ');
        EXPECT_EQ(figures.size(), 3);
        if (figures.size() != 3) continue;
        highest = std::max(highest, figures[0].toInt());
        below += figures[1].toInt();
        busy += figures[2].toInt();
    }
    // done is set only after every copy has finished, so the watcher covers the whole run. The
    // join also comes before fell and unreadable are read, since that thread writes them.
    done = true;
    watcher.join();
    ::testing::Test::RecordProperty("LockFoundTaken", busy);
    EXPECT_EQ(below, 0) << "times a copy found the store below the record it had just raised";
    EXPECT_EQ(fell, 0) << "times the store held less than before";
    EXPECT_EQ(unreadable, 0) << "times the store could not be read";
    EXPECT_EQ(SettingsRecordStore().ReadRecord(), highest);
}

void StoreTest::SetUp() {
    // Both folders must be set, then wiped and made again empty, so no store or system settings
    // carry over between tests.
    for (const QString& folder : {ConfigHome(), SystemConfig()}) {
        ASSERT_FALSE(folder.isEmpty());
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
    }
}

}  // namespace quintel::testkit
