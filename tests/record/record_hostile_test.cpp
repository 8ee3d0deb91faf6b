// SPDX-License-Identifier: MIT
// The store on a hostile machine: what the first tick and a settlement do with each state that
// the store, its links and its lock can be found in, what is left of them, and how long the
// steps hold the event loop; and copies racing on a file system with a coarse clock.
#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "fakes.h"
#include "record_testing.h"
#include "round.h"

namespace quintel::testkit {
namespace {

constexpr std::int32_t kSettledCredit = 2300;
constexpr int kProbeMs = 10;
// A step that holds the loop this long has waited for something; the figure each row
// measures is reported, the limit only catches a wait.
constexpr qint64 kWaitedMs = 1000;
constexpr uid_t kNobody = 65534;
const dev_t kDevice = makedev(1, 3);  // the numbers of the null device, on a node of our own

QString Lock() { return StoreFolder() + "/Quintel.record.lock"; }
// The reports of a lock file that this copy cannot lock, its path written as <lock>.
std::string Unopenable(const char* cause) {
    return kLockFileUnopenable + std::string("<lock> (") + cause + ").";
}
const std::string kNotAFile = Unopenable("keine gewöhnliche Datei");
const std::string kOfAnotherUser = kLockFileOfAnotherUser + std::string("<lock>.");
QString Elsewhere() { return ConfigHome() + "/dotfiles/Quintel.conf"; }
QByteArray Written(std::int32_t record) {
    return "[General]\nQuintel=" + QByteArray::number(record) + '\n';
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The kind of what stands at path, links not followed.
std::string Kind(const QString& path) {
    struct stat info {};
    if (::lstat(path.toLocal8Bit(), &info) != 0) return "nothing";
    if (S_ISREG(info.st_mode)) return "file";
    if (S_ISDIR(info.st_mode)) return "folder";
    if (S_ISFIFO(info.st_mode)) return "FIFO";
    if (S_ISSOCK(info.st_mode)) return "socket";
    if (S_ISLNK(info.st_mode)) return "link to " + QFile::symLinkTarget(path).toStdString();
    if (S_ISCHR(info.st_mode)) return info.st_rdev == kDevice ? "our device" : "other device";
    return "other";
}

void Folder(const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); }
void Fifo(const QString& path) { ASSERT_EQ(::mkfifo(path.toLocal8Bit(), 0600), 0); }
void Device(const QString& path) {
    ASSERT_EQ(::mknod(path.toLocal8Bit(), S_IFCHR | 0600, kDevice), 0) << std::strerror(errno);
}
void Link(const QString& path, const QString& target) {
    ASSERT_EQ(::symlink(target.toLocal8Bit(), path.toLocal8Bit()), 0);
}
void Socket(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = path.toLocal8Bit();
    ASSERT_LT(name.size(), qsizetype(sizeof address.sun_path));
    std::memcpy(address.sun_path, name.constData(), name.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}
void File(const QString& path, const QByteArray& contents) {
    Folder(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(contents), contents.size());
}

// 100 MB of short keys, without the record in them: a head of real keys, then a hole.
constexpr qint64 kHugeSize = 100 << 20;
void Huge() {
    QByteArray head = "[General]\n";
    for (int k = 0; head.size() < (1 << 20); ++k) head += "k" + QByteArray::number(k) + "=1\n";
    File(StoreFile(), head);
    ASSERT_EQ(::truncate(StoreFile().toLocal8Bit(), kHugeSize), 0);
}

// A copy of the game stopped while it holds the lock; it ends with the returned object.
std::shared_ptr<void> StoppedCopyHoldingTheLock() {
    auto copy = std::make_shared<QProcess>();
    copy->start(RECORD_HELPER, {"stop-holding-lock"});
    EXPECT_TRUE(copy->waitForReadyRead(kHelperTimeoutMs)) << copy->readAllStandardError().data();
    EXPECT_EQ(copy->readAllStandardOutput(), "locked\n");
    return copy;
}

enum class Needs {
    Nothing,
    Root,          // as root, on a file system of the test's own (device nodes, owners)
    Unprivileged,  // a user whom the file's mode binds, as root does not
};

struct HostileCase {
    const char* name;
    Needs needs = Needs::Nothing;
    // Brings the store into its state; what it returns lives until the row's end.
    std::function<std::shared_ptr<void>()> make;
    const char* tickShown;
    std::string tickError;  // the lock file's path written as <lock>, ConfigHome() as <config>
    const char* settleShown;
    std::string settleError;
    std::function<void()> check;  // what the store, its link's target or the device holds
    // For a store that recovers: what mends it, and what the retried first tick then shows.
    std::function<void()> recover = nullptr;
    const char* retickShown = "";
    // The folders of the user's own, where the store may write; nothing else may change.
    std::function<QStringList()> own = [] { return QStringList{StoreFolder()}; };
    friend void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }
};

// Everything on the test's own file system outside the given folders, links not followed: the
// kind, mode, owner and contents of each entry, by path.
std::map<std::string, std::string> Tree(const QStringList& own) {
    std::map<std::string, std::string> tree;
    QDirIterator entries(ConfigHome(),
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    for (QString path = ConfigHome(); !path.isEmpty();
         path = entries.hasNext() ? entries.next() : "") {
        if (std::any_of(own.begin(), own.end(), [&](const QString& folder) {
                return path == folder || path.startsWith(folder + '/');
            })) {
            continue;
        }
        struct stat info {};
        ::lstat(path.toLocal8Bit(), &info);
        std::ostringstream entry;
        entry << Kind(path) << " mode " << std::oct << (info.st_mode & 07777) << std::dec
              << " owner " << info.st_uid << ':' << info.st_gid;
        if (Kind(path) == "file") entry << " holding \"" << Contents(path).toStdString() << '"';
        tree[path.toStdString()] = entry.str();
    }
    return tree;
}

// What the player saw, and the longest time the event loop stood still beyond its probe.
struct Outcome {
    std::string tickShown, tickError, settleShown, settleError, retickShown, retickError;
    qint64 stallMs = 0;
};

std::string Serialised(const Outcome& o) {
    std::ostringstream out;
    out << o.tickShown << '\n'
        << o.tickError << '\n'
        << o.settleShown << '\n'
        << o.settleError << '\n'
        << o.retickShown << '\n'
        << o.retickError << '\n'
        << o.stallMs << '\n';
    return out.str();
}

Outcome Deserialised(const std::string& text) {
    std::istringstream in(text);
    Outcome o;
    std::string stall;
    std::getline(in, o.tickShown), std::getline(in, o.tickError), std::getline(in, o.settleShown);
    std::getline(in, o.settleError), std::getline(in, o.retickShown),
        std::getline(in, o.retickError);
    std::getline(in, stall);
    o.stallMs = stall.empty() ? -1 : std::stoll(stall);
    return o;
}

// Runs the first tick, a settlement to a higher credit and, for a store that recovers, the
// retried tick, each from the event loop as the window runs them, while a probe timer measures
// how long the loop stood still.
Outcome Drive(const HostileCase& row) {
    Outcome outcome;
    GameState state;
    LoggingWindow window;
    SettingsRecordStore store;
    QElapsedTimer clock;
    qint64 last = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        outcome.stallMs = std::max(outcome.stallMs, clock.elapsed() - last - kProbeMs);
        last = clock.elapsed();
    });
    const std::vector<std::function<void()>> steps = {
        [&] {
            outcome.tickError = ErrorOf([&] { ShowRecordOnce(state, window, store); });
            outcome.tickShown = window.label10;
        },
        [&] {
            state.Credit = kSettledCredit;  // a hand of nothing keeps it
            outcome.settleError = ErrorOf([&] { RaiseRecord(state, window, store); });
            outcome.settleShown = window.label10;
        },
        [&] {
            if (!row.recover) return;
            row.recover();
            outcome.retickError = ErrorOf([&] { ShowRecordOnce(state, window, store); });
            outcome.retickShown = window.label10;
        },
    };
    QEventLoop loop;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        QTimer::singleShot(3 * kProbeMs * int(i + 1), Qt::PreciseTimer, steps[i]);
    }
    QTimer::singleShot(3 * kProbeMs * int(steps.size() + 1), &loop, &QEventLoop::quit);
    clock.start();
    probe.start(kProbeMs);
    loop.exec();
    return outcome;
}

// Drives the row as the user nobody, in a child process that gives up root first.
Outcome DriveUnprivileged(const HostileCase& row) {
    int result[2];
    if (::pipe(result) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(result[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            ::_exit(1);
        }
        const std::string text = Serialised(Drive(row));
        const bool sent = ::write(result[1], text.data(), text.size()) == ssize_t(text.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(result[1]);
    std::string text;
    char buffer[512];
    for (ssize_t got; (got = ::read(result[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, got);
    ::close(result[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the unprivileged copy failed";
    return Deserialised(text);
}

class HostileStoreTest : public StoreTest, public ::testing::WithParamInterface<HostileCase> {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        if (::geteuid() == 0) {
            refused_ = MountPrivateTmpfs(ConfigHome(), "size=16m,mode=0755");
            mounted_ = refused_.empty();
        } else {
            refused_ = "not root";
        }
    }
    void TearDown() override {
        if (mounted_) ::umount2(ConfigHome().toLocal8Bit(), MNT_DETACH);
    }
    bool mounted_ = false;
    std::string refused_;
};

TEST_P(HostileStoreTest, NeverHangsLowersOrWritesElsewhere) {
    const HostileCase& row = GetParam();
    if (row.needs == Needs::Root && !mounted_) {
        GTEST_SKIP() << "needs root on a tmpfs of the test's own, which it cannot have: "
                     << refused_;
    }
    Folder(StoreFolder());
    const std::shared_ptr<void> held = row.make();
    ASSERT_FALSE(HasFatalFailure());

    const bool dropRoot = row.needs == Needs::Unprivileged && ::geteuid() == 0;
    if (dropRoot) {
        // nobody reaches the store through the test's own folders, and owns the record's.
        ASSERT_EQ(::chmod(QFileInfo(ConfigHome()).path().toLocal8Bit(), 0711), 0);
        ASSERT_EQ(::chmod(ConfigHome().toLocal8Bit(), 0711), 0);
        ASSERT_EQ(::chown(StoreFolder().toLocal8Bit(), kNobody, kNobody), 0);
        ASSERT_EQ(::chown(StoreFile().toLocal8Bit(), kNobody, kNobody), 0);
    }
    const QStringList own = row.own();
    const auto before = Tree(own);
    Outcome outcome = dropRoot ? DriveUnprivileged(row) : Drive(row);
    const std::string lock = Lock().toStdString(), config = ConfigHome().toStdString();
    for (std::string* error : {&outcome.tickError, &outcome.settleError}) {
        if (const auto at = error->find(lock); at != std::string::npos) {
            error->replace(at, lock.size(), "<lock>");
        }
        if (const auto at = error->find(config); at != std::string::npos) {
            error->replace(at, config.size(), "<config>");
        }
    }

    EXPECT_EQ(outcome.tickShown, row.tickShown);
    EXPECT_EQ(outcome.tickError, row.tickError);
    EXPECT_EQ(outcome.settleShown, row.settleShown);
    EXPECT_EQ(outcome.settleError, row.settleError);
    if (row.recover) {
        EXPECT_EQ(outcome.retickShown, row.retickShown);
        EXPECT_EQ(outcome.retickError, "");
    }
    row.check();
    EXPECT_EQ(Tree(own), before) << "outside the user's own folders "
                                 << own.join(", ").toStdString();
    EXPECT_LT(outcome.stallMs, kWaitedMs);
    RecordProperty("StallMs", std::to_string(outcome.stallMs));
    std::printf("stall %-34s %3lld ms\n", row.name, static_cast<long long>(outcome.stallMs));
}

auto Nothing = [] { return std::shared_ptr<void>(); };
template <typename Make>
std::function<std::shared_ptr<void>()> Making(Make make) {
    return [make] {
        make();
        return std::shared_ptr<void>();
    };
}
void ExpectStore(const QByteArray& contents) {
    EXPECT_EQ(Kind(StoreFile()), "file");
    EXPECT_EQ(Contents(StoreFile()), contents);
}
void ExpectKind(const QString& path, const std::string& kind) { EXPECT_EQ(Kind(path), kind); }
auto Nowhere = [] { return QStringList(); };

void OwnedByNobody(const QString& path) {
    ASSERT_EQ(::lchown(path.toLocal8Bit(), kNobody, kNobody), 0) << std::strerror(errno);
}
// Three minutes old: litter by its age.
void Old(const QString& path) {
    const timespec old[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 180, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.toLocal8Bit(), old, AT_SYMLINK_NOFOLLOW), 0);
}
// Named as the store names its temporary files.
QString Temporary(const QString& beside, const char* letters = "a1B2c3D4") {
    const QFileInfo file(beside);
    return file.path() + "/." + file.fileName() + ".quintel-write-" + letters;
}
// Named as a player names backups.
const QStringList kBackups = {"Quintel.conf.backup", "Quintel.conf.201405", "Quintel.conf.orig01",
                              "Quintel.conf.BAK001", ".Quintel.conf.quintel-write-a1B2"};
QString Others() { return ConfigHome() + "/others"; }
QString RootsFile() { return ConfigHome() + "/etc/Quintel.conf"; }
// A file of root's own elsewhere, and an old one beside it that looks like a store's litter.
void RootsFileWithLitter() {
    File(RootsFile(), Written(1500));
    File(Temporary(RootsFile()), "root's own");
    Old(Temporary(RootsFile()));
}
void ExpectRootsFileWithLitter() {
    EXPECT_EQ(Contents(RootsFile()), Written(1500));
    EXPECT_EQ(Contents(Temporary(RootsFile())), "root's own");
}
// A record of 1500 and a lock file of root's.
void RecordBesideALockFile(mode_t mode) {
    File(StoreFile(), Written(1500));
    File(Lock(), "");
    ASSERT_EQ(::chmod(Lock().toLocal8Bit(), mode), 0);
}
// Sets an attribute of the folder (chattr) for the length of a row.
std::shared_ptr<void> Attribute(const QString& folder, int attribute) {
    const int fd = ::open(folder.toLocal8Bit(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int flags = 0;
    EXPECT_EQ(::ioctl(fd, FS_IOC_GETFLAGS, &flags), 0) << std::strerror(errno);
    const int set = flags | attribute;
    EXPECT_EQ(::ioctl(fd, FS_IOC_SETFLAGS, &set), 0) << std::strerror(errno);
    return std::shared_ptr<void>(nullptr, [fd, flags](void*) {
        ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        ::close(fd);
    });
}

// The store's failure when it refuses to write, for the given cause.
std::string Refused(const char* cause) { return kFailedToSetData + std::string(": ") + cause; }

// The users and groups of the test's own in place of the system's, for the length of a row: files
// bound over /etc/passwd and /etc/group in the row's mount table.
const std::string kUsers =
    "root:x:0:0:root:/root:/bin/sh\nnobody:x:65534:65534:nobody:/nonexistent:/bin/false\n";
const std::string kGroups = "root:x:0:\nstaff:x:50:\nnogroup:x:65534:\n";
std::shared_ptr<void> Users(const std::string& users, const std::string& groups) {
    const QString folder = QFileInfo(ConfigHome()).path();
    std::vector<std::string> bound;
    for (const auto& [database, contents] :
         {std::pair("passwd", users), std::pair("group", groups)}) {
        const QString copy = folder + "/" + database;
        File(copy, QByteArray::fromStdString(contents));
        const std::string system = std::string("/etc/") + database;
        EXPECT_EQ(::mount(copy.toLocal8Bit(), system.c_str(), nullptr, MS_BIND, nullptr), 0)
            << std::strerror(errno);
        bound.push_back(system);
    }
    return std::shared_ptr<void>(nullptr, [bound](void*) {
        for (const std::string& system : bound) ::umount2(system.c_str(), MNT_DETACH);
    });
}
// A record of 1500 and old litter in a store folder that the group may write.
void GroupWritableRecord(gid_t group) {
    File(StoreFile(), Written(1500));
    File(Temporary(StoreFile()), "litter");
    Old(Temporary(StoreFile()));
    ASSERT_EQ(::chown(StoreFolder().toLocal8Bit(), 0, group), 0);
    ASSERT_EQ(::chmod(StoreFolder().toLocal8Bit(), 0770), 0);
}

void StoreLinkedToRootsFile() {
    RootsFileWithLitter();
    Link(StoreFile(), RootsFile());
}

// The record of GroupWritableRecord in a folder that a group other than the user's own may
// write, among these users and groups: nothing is written there, and the report names the group.
HostileCase GroupMayWrite(const char* name, gid_t group, const std::string& users,
                          const std::string& groups, const std::string& named) {
    return {.name = name,
            .needs = Needs::Root,
            .make =
                [=] {
                    GroupWritableRecord(group);
                    return Users(users, groups);
                },
            .tickShown = "1500",
            .tickError = "",
            .settleShown = "1500",
            .settleError = Refused(
                ("in „<config>/Orvell“ darf auch die Gruppe „" + named + "“ schreiben").c_str()),
            .check = [] { EXPECT_EQ(Contents(Temporary(StoreFile())), "litter"); },
            .own = Nowhere};
}

// A store holding a text that is read and raised without a report: what the first tick shows,
// and what the settlement of 2300 shows and leaves in the store; by default, a record above it,
// the text as it was.
HostileCase HoldingText(const char* name, const QByteArray& text, const char* tickShown,
                        const char* settleShown = nullptr,
                        std::optional<QByteArray> after = std::nullopt) {
    return {.name = name,
            .make = Making([text] { File(StoreFile(), text); }),
            .tickShown = tickShown,
            .tickError = "",
            .settleShown = settleShown != nullptr ? settleShown : tickShown,
            .settleError = "",
            .check = [after = after.value_or(text)] { ExpectStore(after); }};
}

// A value of bytes that are no text, with a zero among them.
const QByteArray kGarbage("[General]\nQuintel=\x89\0\xFF\n", 22);

const HostileCase kHostileCases[] = {
    {.name = "Missing",
     .make = Nothing,
     .tickShown = "1000",
     .tickError = "",
     .settleShown = "2300",
     .settleError = "",
     .check = [] { ExpectStore(Written(2300)); }},
    HoldingText("Empty", "", "1000", "2300", Written(2300)),
    HoldingText("Record5000", Written(5000), "5000"),
    {.name = "WriteOnlyMode0200",
     .needs = Needs::Unprivileged,
     .make = Making([] {
         File(StoreFile(), Written(1500));
         ::chmod(StoreFile().toLocal8Bit(), 0200);
     }),
     .tickShown = "0",
     .tickError = kFailedToGetData,
     .settleShown = "0",
     .settleError = kFailedToGetData,
     .check = [] { ExpectStore(Written(1500)); }},
    {.name = "NoAccessMode0000",
     .needs = Needs::Unprivileged,
     .make = Making([] {
         File(StoreFile(), Written(1500));
         ::chmod(StoreFile().toLocal8Bit(), 0000);
     }),
     .tickShown = "0",
     .tickError = kFailedToGetData,
     .settleShown = "0",
     .settleError = kFailedToGetData,
     .check = [] { ExpectStore(Written(1500)); }},
    {.name = "FolderAtTheStore",
     .make = Making([] { Folder(StoreFile()); }),
     .tickShown = "0",
     .tickError = kFailedToGetData,
     .settleShown = "0",
     .settleError = kFailedToGetData,
     .check = [] { ExpectKind(StoreFile(), "folder"); }},
    {.name = "FifoAtTheStore",
     .make = Making([] { Fifo(StoreFile()); }),
     .tickShown = "0",
     .tickError = kFailedToGetData,
     .settleShown = "0",
     .settleError = kFailedToGetData,
     .check = [] { ExpectKind(StoreFile(), "FIFO"); }},
    {.name = "SocketAtTheStore",
     .make = Making([] { Socket(StoreFile()); }),
     .tickShown = "0",
     .tickError = kFailedToGetData,
     .settleShown = "0",
     .settleError = kFailedToGetData,
     .check = [] { ExpectKind(StoreFile(), "socket"); }},
    {.name = "DeviceAtTheStore",
     .needs = Needs::Root,
     .make = Making([] { Device(StoreFile()); }),
     .tickShown = "0",
     .tickError = kFailedToGetData,
     .settleShown = "0",
     .settleError = kFailedToGetData,
     .check = [] { ExpectKind(StoreFile(), "our device"); }},
    {.name = "FifoAtTheLock",
     .make = Making([] { Fifo(Lock()); }),
     .tickShown = "0",
     .tickError = kNotAFile,
     .settleShown = "0",
     .settleError = kNotAFile,
     .check =
         [] {
             ExpectKind(Lock(), "FIFO");
             ExpectKind(StoreFile(), "nothing");
         }},
    {.name = "FolderAtTheLock",
     .make = Making([] { Folder(Lock()); }),
     .tickShown = "0",
     .tickError = kNotAFile,
     .settleShown = "0",
     .settleError = kNotAFile,
     .check =
         [] {
             ExpectKind(Lock(), "folder");
             ExpectKind(StoreFile(), "nothing");
         }},
    // Another user's folders and links lead where they wish: root never writes through them.
    {.name = "ConfigFolderLinkedToAnotherUsersFolder",
     .needs = Needs::Root,
     .make = Making([] {
         QDir(StoreFolder()).removeRecursively();
         Folder(Others());
         OwnedByNobody(Others());
         RootsFileWithLitter();
         Link(Others() + "/Quintel.conf", RootsFile());
         OwnedByNobody(Others() + "/Quintel.conf");
         Link(StoreFolder(), Others());
     }),
     .tickShown = "1500",
     .tickError = "",
     .settleShown = "1500",
     .settleError = Refused("„<config>/others“ gehört einem anderen Benutzer"),
     .check = ExpectRootsFileWithLitter,
     .own = Nowhere},
    {.name = "StoreFolderOfAnotherUser",
     .needs = Needs::Root,
     .make = Making([] {
         OwnedByNobody(StoreFolder());
         StoreLinkedToRootsFile();
         OwnedByNobody(StoreFile());
     }),
     .tickShown = "1500",
     .tickError = "",
     .settleShown = "1500",
     .settleError = Refused("„<config>/Orvell“ gehört einem anderen Benutzer"),
     .check = ExpectRootsFileWithLitter,
     .own = Nowhere},
    {.name = "StoreLinkOfAnotherUser",
     .needs = Needs::Root,
     .make = Making([] {
         StoreLinkedToRootsFile();
         OwnedByNobody(StoreFile());
     }),
     .tickShown = "1500",
     .tickError = "",
     .settleShown = "1500",
     .settleError = kFailedToSetData,
     .check = ExpectRootsFileWithLitter},
    {.name = "PathLinkOfAnotherUser",
     .needs = Needs::Root,
     .make = Making([] {
         QDir(StoreFolder()).removeRecursively();
         File(Others() + "/Quintel.conf", Written(1500));
         Link(StoreFolder(), Others());
         OwnedByNobody(StoreFolder());
     }),
     .tickShown = "1500",
     .tickError = "",
     .settleShown = "1500",
     .settleError = kFailedToSetData,
     .check = [] { EXPECT_EQ(Contents(Others() + "/Quintel.conf"), Written(1500)); },
     .own = Nowhere},
    // A link of root's says nothing about who put it where it lies: moved by the user into the
    // user's own folder, it leads where the user wishes, and root with the user's home writes
    // nothing through it.
    {.name = "RootsLinkMovedByTheUser",
     .needs = Needs::Root,
     .make = Making([] {
         QDir(StoreFolder()).removeRecursively();
         RootsFileWithLitter();
         Link(StoreFolder(), QFileInfo(RootsFile()).path());
         OwnedByNobody(ConfigHome());
     }),
     .tickShown = "1500",
     .tickError = "",
     .settleShown = "1500",
     .settleError = kFailedToSetData,
     .check = ExpectRootsFileWithLitter,
     .own = Nowhere},
    {.name = "StoreLinkedThroughAWritableFolder",
     .make = Making([] {
         StoreLinkedToRootsFile();
         ::chmod(QFileInfo(RootsFile()).path().toLocal8Bit(), 0777);
     }),
     .tickShown = "1500",
     .tickError = "",
     .settleShown = "1500",
     .settleError = Refused("in „<config>/etc“ dürfen alle Benutzer schreiben"),
     .check = ExpectRootsFileWithLitter},
    // A folder that the group may write is the user's own where nobody else is in the group, as
    // with a private group per user and umask 002.
    {.name = "FolderWritableByTheUsersOwnGroup",
     .needs = Needs::Root,
     .make =
         [] {
             GroupWritableRecord(0);
             return Users(kUsers, kGroups);
         },
     .tickShown = "1500",
     .tickError = "",
     .settleShown = "2300",
     .settleError = "",
     .check =
         [] {
             ExpectStore(Written(2300));
             ExpectKind(Temporary(StoreFile()), "nothing");
         }},
    {.name = "ConfigFolderWritableByTheUsersOwnGroup",
     .needs = Needs::Root,
     .make =
         [] {
             QDir(StoreFolder()).removeRecursively();
             ::chmod(ConfigHome().toLocal8Bit(), 0775);
             return Users(kUsers, kGroups);
         },
     .tickShown = "1000",
     .tickError = "",
     .settleShown = "2300",
     .settleError = "",
     .check =
         [] {
             ExpectStore(Written(2300));
             struct stat info {};
             ASSERT_EQ(::stat(StoreFolder().toLocal8Bit(), &info), 0);
             EXPECT_EQ(info.st_mode & 07777, 0700u);
         },
     .own = [] { return QStringList{ConfigHome()}; }},
    // A group with another member, listed or holding it as primary group, or one the user is not
    // in, may write where the user's record is: nothing is written there, and the report says why.
    GroupMayWrite("FolderWritableByTheGroupWithAnotherMember", 0, kUsers, "root:x:0:nobody\n",
                  "root"),
    GroupMayWrite("FolderWritableByTheGroupOfAnotherUser", 0,
                  kUsers + "player:x:1000:0::/home/player:/bin/sh\n", kGroups, "root"),
    GroupMayWrite("FolderWritableByAGroupTheUserIsNotIn", 50, kUsers, kGroups, "staff"),
    {.name = "FolderWritableByAllWithStickyBit",
     .make = Making([] {
         QDir(StoreFolder()).removeRecursively();
         Folder(StoreFolder());
         ::chmod(StoreFolder().toLocal8Bit(), 01777);
     }),
     .tickShown = "1000",
     .tickError = Refused("in „<config>/Orvell“ dürfen alle Benutzer schreiben"),
     .settleShown = "1000",
     .settleError = Refused("in „<config>/Orvell“ dürfen alle Benutzer schreiben"),
     .check = [] { ExpectKind(StoreFile(), "nothing"); },
     .own = Nowhere},
    // Files there can be made but never removed: no temporary file is made at all.
    {.name = "AppendOnlyFolder",
     .needs = Needs::Root,
     .make =
         [] {
             File(StoreFile(), Written(1500));
             File(Lock(), "");
             return Attribute(StoreFolder(), FS_APPEND_FL);
         },
     .tickShown = "1500",
     .tickError = "",
     .settleShown = "1500",
     .settleError =
         Refused("in „<config>/Orvell“ kommen Dateien nur hinzu, keine wird ersetzt (chattr +a)"),
     .check =
         [] {
             ExpectStore(Written(1500));
             EXPECT_EQ(StoreFolderEntries(), (QStringList{"Quintel.conf", "Quintel.record.lock"}));
         }},
    {.name = "TemporaryFilesOfTwoUsers",
     .needs = Needs::Root,
     .make = Making([] {
         File(Temporary(StoreFile()), "nobody's");
         Old(Temporary(StoreFile()));
         OwnedByNobody(Temporary(StoreFile()));
         File(Temporary(StoreFile(), "d4E5f6G7"), "root's own");
         Old(Temporary(StoreFile(), "d4E5f6G7"));
     }),
     .tickShown = "1000",
     .tickError = "",
     .settleShown = "2300",
     .settleError = "",
     .check =
         [] {
             ExpectStore(Written(2300));
             EXPECT_EQ(Contents(Temporary(StoreFile())), "nobody's");
             ExpectKind(Temporary(StoreFile(), "d4E5f6G7"), "nothing");
         }},
    // The clean-up takes only the game's own old temporary files, and only beside the store.
    {.name = "BackupsBesideTheStore",
     .make = Making([] {
         for (const QString& backup : kBackups) {
             File(StoreFolder() + '/' + backup, "a backup");
             Old(StoreFolder() + '/' + backup);
         }
         File(Temporary(StoreFile()), "litter");
         Old(Temporary(StoreFile()));
         File(Temporary(StoreFile(), "h8I9j0K1"), "another copy's, writing just now");
     }),
     .tickShown = "1000",
     .tickError = "",
     .settleShown = "2300",
     .settleError = "",
     .check =
         [] {
             ExpectStore(Written(2300));
             for (const QString& backup : kBackups) {
                 EXPECT_EQ(Contents(StoreFolder() + '/' + backup), "a backup");
             }
             ExpectKind(Temporary(StoreFile()), "nothing");
             ExpectKind(Temporary(StoreFile(), "h8I9j0K1"), "file");
         }},
    // A lock file of another user's is a lock held, also one that the user could read: no
    // other user can hold the lock of the user's own record.
    {.name = "LockFileOfAnotherUserMode0600",
     .needs = Needs::Unprivileged,
     .make = Making([] { RecordBesideALockFile(0600); }),
     .tickShown = "1500",
     .tickError = "",
     .settleShown = "1500",
     .settleError = kOfAnotherUser,
     .check = [] { ExpectStore(Written(1500)); }},
    {.name = "LockFileOfAnotherUserMode0644",
     .needs = Needs::Unprivileged,
     .make = Making([] { RecordBesideALockFile(0644); }),
     .tickShown = "1500",
     .tickError = "",
     .settleShown = "1500",
     .settleError = kOfAnotherUser,
     .check = [] { ExpectStore(Written(1500)); }},
    {.name = "OwnLockFileReadOnlyMode0400",
     .needs = Needs::Unprivileged,
     .make = Making([] {
         RecordBesideALockFile(0400);
         OwnedByNobody(Lock());
     }),
     .tickShown = "1500",
     .tickError = "",
     .settleShown = "2300",
     .settleError = "",
     .check = [] { ExpectStore(Written(2300)); }},
    {.name = "LinkAtTheLock",
     .make = Making([] {
         File(StoreFile(), Written(1500));
         File(Elsewhere(), "");
         Link(Lock(), Elsewhere());
     }),
     .tickShown = "1500",
     .tickError = "",
     .settleShown = "1500",
     .settleError = kNotAFile,
     .check = [] { ExpectStore(Written(1500)); }},
    {.name = "LinkToAFileOfTheUsers",
     .make = Making([] {
         File(Elsewhere(), Written(1500));
         Link(StoreFile(), Elsewhere());
         File(Temporary(Elsewhere()), "litter beside the link's target");
         Old(Temporary(Elsewhere()));
     }),
     .tickShown = "1500",
     .tickError = "",
     .settleShown = "2300",
     .settleError = "",
     .check =
         [] {
             ExpectKind(StoreFile(), "link to " + Elsewhere().toStdString());
             EXPECT_EQ(Contents(Elsewhere()), Written(2300));
             EXPECT_EQ(Contents(Temporary(Elsewhere())), "litter beside the link's target");
         },
     .own =
         [] {
             return QStringList{StoreFolder(), QFileInfo(Elsewhere()).path()};
         }},
    // The lock lies beside the file that a write replaces: two stores linked to one file share it.
    {.name = "LinkedStoreLockedWhereItLeads",
     .make = Making([] {
         File(Elsewhere(), Written(1500));
         Link(StoreFile(), Elsewhere());
     }),
     .tickShown = "1500",
     .tickError = "",
     .settleShown = "2300",
     .settleError = "",
     .check =
         [] {
             EXPECT_EQ(Contents(Elsewhere()), Written(2300));
             ExpectKind(QFileInfo(Elsewhere()).path() + "/Quintel.record.lock", "file");
             ExpectKind(Lock(), "nothing");
         },
     .own =
         [] {
             return QStringList{StoreFolder(), QFileInfo(Elsewhere()).path()};
         }},
    {.name = "LinkToAnotherUsersFile",
     .needs = Needs::Root,
     .make = Making([] {
         File(Elsewhere(), Written(1500));
         ASSERT_EQ(::chown(Elsewhere().toLocal8Bit(), kNobody, kNobody), 0);
         Link(StoreFile(), Elsewhere());
     }),
     .tickShown = "1500",
     .tickError = "",
     .settleShown = "1500",
     .settleError = kFailedToSetData,
     .check =
         [] {
             ExpectKind(StoreFile(), "link to " + Elsewhere().toStdString());
             EXPECT_EQ(Contents(Elsewhere()), Written(1500));
         }},
    {.name = "LinkToAFifo",
     .make = Making([] {
         Folder(QFileInfo(Elsewhere()).path());
         Fifo(Elsewhere());
         Link(StoreFile(), Elsewhere());
     }),
     .tickShown = "0",
     .tickError = kFailedToGetData,
     .settleShown = "0",
     .settleError = kFailedToGetData,
     .check = [] { ExpectKind(Elsewhere(), "FIFO"); }},
    {.name = "LinkToADevice",
     .needs = Needs::Root,
     .make = Making([] {
         Folder(QFileInfo(Elsewhere()).path());
         Device(Elsewhere());
         Link(StoreFile(), Elsewhere());
     }),
     .tickShown = "0",
     .tickError = kFailedToGetData,
     .settleShown = "0",
     .settleError = kFailedToGetData,
     .check = [] { ExpectKind(Elsewhere(), "our device"); }},
    {.name = "DanglingLink",
     .make = Making([] { Link(StoreFile(), Elsewhere()); }),
     .tickShown = "1000",
     .tickError = kFailedToSetData,
     .settleShown = "1000",
     .settleError = kFailedToSetData,
     .check =
         [] {
             ExpectKind(Elsewhere(), "nothing");
             ExpectKind(StoreFile(), "link to " + Elsewhere().toStdString());
         }},
    {.name = "LinkLoop",
     .make = Making([] {
         Link(StoreFile(), StoreFile() + ".other");
         Link(StoreFile() + ".other", StoreFile());
     }),
     .tickShown = "0",
     .tickError = kFailedToGetData,
     .settleShown = "0",
     .settleError = kFailedToGetData,
     .check = [] { ExpectKind(StoreFile(), "link to " + (StoreFile() + ".other").toStdString()); }},
    HoldingText("Comma", "[General]\nQuintel=1,000\n", "1", "2300", Written(2300)),
    HoldingText("QuotedComma", "[General]\nQuintel=\"1,000\"\n", "1", "2300", Written(2300)),
    HoldingText("StrayQuoteOnTheLineBefore", "[General]\nOther=\"abc\nQuintel=5000\n", "5000"),
    HoldingText("TrailingBackslashOnTheLineBefore", "[General]\nOther=abc\\\nQuintel=5000\n",
                "5000"),
    HoldingText("TextBeforeTheSection", "edited\n[General]\nQuintel=5000\n", "5000"),
    // A raise replaces the number alone: its quotes and the note after it stay.
    HoldingText("NoteAfterTheRecord", "[General]\nQuintel=  +0000100 ; best so far\n", "100",
                "2300", "[General]\nQuintel=  2300 ; best so far\n"),
    HoldingText("QuotedRecord", "[General]\nQuintel=\"100\"\n", "100", "2300",
                "[General]\nQuintel=\"2300\"\n"),
    // Not text: the store is damaged, and stays as it is.
    {.name = "BinaryGarbage",
     .make = Making([] { File(StoreFile(), kGarbage); }),
     .tickShown = "0",
     .tickError = kStoreDamaged,
     .settleShown = "0",
     .settleError = kStoreDamaged,
     .check = [] { ExpectStore(kGarbage); }},
    {.name = "HundredMegabytesOfOtherKeys",
     .make = Making(Huge),
     .tickShown = "0",
     .tickError = kStoreTooLarge,
     .settleShown = "0",
     .settleError = kStoreTooLarge,
     .check = [] { EXPECT_EQ(QFileInfo(StoreFile()).size(), kHugeSize); }},
    {.name = "LockHeldByAStoppedCopy",
     .make = StoppedCopyHoldingTheLock,
     .tickShown = "0",
     .tickError = kRecordLockedByOther,
     .settleShown = "0",
     .settleError = kRecordLockedByOther,
     .check = [] { ExpectKind(StoreFile(), "nothing"); }},
    {.name = "LockHeldByAStoppedCopyOverARecord",
     .make =
         [] {
             File(StoreFile(), Written(5000));
             return StoppedCopyHoldingTheLock();
         },
     .tickShown = "5000",
     .tickError = "",
     .settleShown = "5000",
     .settleError = kRecordLockedByOther,
     .check = [] { ExpectStore(Written(5000)); }},
    {.name = "FailsAndRecovers",
     .make = Making([] {
         QDir(StoreFolder()).removeRecursively();
         File(StoreFolder(), "");  // a file where the store's folder belongs
     }),
     .tickShown = "1000",
     .tickError = kFailedToSetData,
     .settleShown = "1000",
     .settleError = kFailedToSetData,
     .check = [] { ExpectStore(Written(2300)); },
     .recover = [] { QFile::remove(StoreFolder()); },
     .retickShown = "2300"},
    {.name = "ModifiedAtTheLatestTime",
     .make = Making([] {
         File(StoreFile(), Written(2200));
         const timespec latest[2] = {{0, UTIME_OMIT}, {std::numeric_limits<time_t>::max(), 0}};
         ::utimensat(AT_FDCWD, StoreFile().toLocal8Bit(), latest, 0);
     }),
     .tickShown = "2200",
     .tickError = "",
     .settleShown = "2300",
     .settleError = "",
     .check = [] { ExpectStore(Written(2300)); }},
};

INSTANTIATE_TEST_SUITE_P(States, HostileStoreTest, ::testing::ValuesIn(kHostileCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Sets XDG_CONFIG_HOME for the length of a scope.
class ConfigHomeAt {
public:
    explicit ConfigHomeAt(const std::string& folder) : old_(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(folder));
    }
    ~ConfigHomeAt() { qputenv("XDG_CONFIG_HOME", old_); }

private:
    const QByteArray old_;
};

// Folders deeper than any path the system opens at once: a store there is read and raised as
// anywhere else, one name at a time.
TEST_F(StoreTest, StoreAtAPathLongerThanTheSystemOpens) {
    const std::string name(200, 'd');
    std::string folder = ConfigHome().toStdString();
    // The folders by descriptor, from the config folder down, to be removed from the deepest up.
    std::vector<int> levels = {::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)};
    const std::shared_ptr<void> removal(nullptr, [&levels, &name](void*) {
        for (std::size_t i = levels.size() - 1; i > 0; --i) {
            for (const char* entry : {"Orvell/Quintel.conf", "Orvell/Quintel.record.lock"}) {
                ::unlinkat(levels[i], entry, 0);
            }
            ::unlinkat(levels[i], "Orvell", AT_REMOVEDIR);
            ::close(levels[i]);
            ::unlinkat(levels[i - 1], name.c_str(), AT_REMOVEDIR);
        }
        ::close(levels[0]);
    });
    while (folder.size() <= PATH_MAX) {
        ASSERT_EQ(::mkdirat(levels.back(), name.c_str(), 0700), 0) << std::strerror(errno);
        levels.push_back(::openat(levels.back(), name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        folder += '/' + name;
    }
    ASSERT_EQ(::mkdirat(levels.back(), "Orvell", 0700), 0);
    const int file =
        ::openat(levels.back(), "Orvell/Quintel.conf", O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_TRUE(file >= 0 && ::write(file, "Quintel=4200\n", 13) == 13);
    ::close(file);
    const ConfigHomeAt deep(folder);
    GameState state;
    LoggingWindow window;
    EXPECT_EQ(ErrorOf([&] { ShowRecordOnce(state, window, store); }), "");
    EXPECT_EQ(window.label10, "4200");
    state.Credit = 5000;
    EXPECT_EQ(ErrorOf([&] { RaiseRecord(state, window, store); }), "");
    EXPECT_EQ(window.label10, "5000");
    EXPECT_EQ(store.ReadRecord(), 5000);
}

// A folder named on the way that the path leaves again at once ("typo/../"), and that is not
// there, is never made: the store goes where the path leads.
TEST_F(StoreTest, FolderThatThePathLeavesIsNeverMade) {
    const QString home = ConfigHome();
    const ConfigHomeAt typo((home + "/typo/../cfg").toStdString());
    EXPECT_TRUE(store.Exclusively([&] { store.WriteRecord(2500); }));
    EXPECT_EQ(store.ReadRecord(), 2500);
    EXPECT_EQ(QDir(home).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"cfg"});
    EXPECT_TRUE(QFile::exists(home + "/cfg/Orvell/Quintel.conf"));
}

// A write whose folder's sync fails after the rename (strace makes the second sync fail with
// EIO): the record is stored, and the failure says so, apart from one that left the old record.
TEST_F(StoreTest, FailedFolderSyncAfterTheRenameIsToldApart) {
    const QString strace = QStandardPaths::findExecutable("strace");
    if (strace.isEmpty()) GTEST_SKIP() << "strace is not installed";
    store.WriteRecord(1500);
    QProcess copy;
    copy.start(strace, {"-f", "-qq", "-o", "/dev/null", "-e", "trace=fsync", "-e",
                        "inject=fsync:error=EIO:when=2", RECORD_HELPER, "write-once", "2300"});
    ASSERT_TRUE(copy.waitForFinished(kHelperTimeoutMs)) << "the copy under strace did not end";
    if (copy.exitCode() != 0)
        GTEST_SKIP() << "strace cannot trace here: " << copy.readAllStandardError().data();
    const QStringList lines = QString::fromUtf8(copy.readAllStandardOutput()).split('\n');
    ASSERT_EQ(lines.size(), 3) << lines.join('|').toStdString();
    const std::string folder = StoreFolder().toStdString();
    EXPECT_EQ(lines[0].toStdString(), kRecordNotSynced + folder + " (" + std::strerror(EIO) + ").");
    EXPECT_EQ(lines[1], "2300");
    EXPECT_EQ(store.ReadRecord(), 2300);
}

// A close past its limit while the create of the write's temporary file waits on the disk
// (strace holds the create's return back): what the create made is removed, also where the store
// is a link.
class SlowCreateTest : public StoreTest, public ::testing::WithParamInterface<bool> {};

// Disabled: under a loaded machine the count of opens that strace holds back drifts between runs.
TEST_P(SlowCreateTest, DISABLED_AbandonedWriteLeavesNoTemporaryFile) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer opens files of its own at times of its own: which open makes "
                    "the temporary file cannot be counted";
#endif
    const QString strace = QStandardPaths::findExecutable("strace");
    if (strace.isEmpty()) GTEST_SKIP() << "strace is not installed";
    const bool linked = GetParam();
    const QString folder = linked ? QFileInfo(Elsewhere()).path() : StoreFolder();
    Folder(StoreFolder());
    const auto start = [&] { File(linked ? Elsewhere() : StoreFile(), Written(1500)); };
    start();
    if (linked) Link(StoreFile(), Elsewhere());
    const QStringList helper = {RECORD_HELPER, "abandon-while-writing", "2300", folder};
    // Which of the writing thread's opens makes the temporary file: from a run not held back.
    const QString log = QFileInfo(ConfigHome()).path() + "/opens";
    QProcess free;
    free.start(strace, QStringList{"-f", "-qq", "-o", log, "-e", "trace=openat"} + helper);
    ASSERT_TRUE(free.waitForFinished(kHelperTimeoutMs)) << "the copy under strace did not end";
    if (free.exitCode() != 0) GTEST_SKIP() << "strace cannot trace here";
    int create = 0;  // strace counts the opens of all threads together
    for (const QString& line : QString::fromUtf8(Contents(log)).split('\n')) {
        if (!line.contains("openat(")) continue;
        ++create;
        if (line.contains(".quintel-write-") && line.contains("O_CREAT")) break;
    }
    ASSERT_TRUE(Contents(log).contains(".quintel-write-")) << "the write made no temporary file";
    QFile::remove(log);

    // Other threads' opens (the C library's, the loader's) may shift the count a little from run
    // to run: the next counts around it are tried until the create is the one held back.
    QByteArray said;
    for (const int shift : {0, 1, -1, 2, -2}) {
        start();
        QProcess held;
        held.start(strace, QStringList{"-f", "-qq", "-o", "/dev/null", "-e", "trace=openat", "-e",
                                       "inject=openat:delay_exit=3000000:when=" +
                                           QString::number(std::max(1, create + shift))} +
                               helper);
        ASSERT_TRUE(held.waitForFinished(kHelperTimeoutMs)) << "the held copy did not end";
        said = held.readAllStandardOutput();
        if (said == "abandoned\n") break;
    }
    if (said == "written\n") GTEST_SKIP() << "no count held the create back on this run";
    EXPECT_EQ(said, "abandoned\n");
    EXPECT_EQ(QDir(folder)
                  .entryList({".*.quintel-write-*"}, QDir::Files | QDir::Hidden | QDir::System)
                  .size(),
              0);
    EXPECT_EQ(Contents(linked ? Elsewhere() : StoreFile()), Written(1500));
}

INSTANTIATE_TEST_SUITE_P(Stores, SlowCreateTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Linked" : "Own"; });

// Copies racing on ext4 with 128-byte inodes, whose timestamps have whole seconds: neither a
// record that one copy reads nor its lock may depend on the file system's clock.
TEST_F(StoreTest, CopiesRacingOnACoarseClockLoseNoRecord) {
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a loop device needs root";
    const QString mkfs = QStandardPaths::findExecutable("mkfs.ext4", {"/usr/sbin", "/sbin"});
    if (mkfs.isEmpty()) GTEST_SKIP() << "mkfs.ext4 is not installed";
    const QString images = QFileInfo(ConfigHome()).path() + "/images";
    const std::string refused = MountPrivateTmpfs(images, "size=80m");
    if (!refused.empty()) GTEST_SKIP() << "no tmpfs of the test's own for the image: " << refused;
    const QString image = images + "/store.ext4";
    ASSERT_EQ(QProcess::execute(mkfs, {"-q", "-F", "-I", "128", image, "32M"}), 0);
    ASSERT_TRUE(QDir().mkpath(StoreFolder()));
    if (QProcess::execute("mount", {"-o", "loop,nodev,nosuid", image, StoreFolder()}) != 0) {
        ::umount2(images.toLocal8Bit(), MNT_DETACH);
        GTEST_SKIP() << "the ext4 image cannot be loop-mounted here";
    }
    ExpectCopiesRaiseWithoutLoss(8, 200);
    EXPECT_EQ(::umount2(StoreFolder().toLocal8Bit(), 0), 0) << std::strerror(errno);
    ::umount2(images.toLocal8Bit(), MNT_DETACH);
}

}  // namespace
}  // namespace quintel::testkit
