// SPDX-License-Identifier: MIT
// The record in the player's settings file on POSIX systems: read from the file's head without
// blocking, replaced atomically, and locked by an advisory lock on a lock file of its own.
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string_view>

#include "record.h"

namespace quintel {

namespace {

constexpr char kLockName[] = "Quintel.record.lock";
// Every file this program writes holds the value in its first two lines; reading no more than
// this keeps a huge hand-made file from costing time and memory.
constexpr std::size_t kHeadBytes = 64 * 1024;
// A temporary file this old is a killed writer's: one at work renames its own within seconds.
constexpr std::time_t kLitterAgeSeconds = 60;

// A descriptor closed at the end of its scope.
class File {
public:
    explicit File(int fd) : fd_(fd) {}
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    bool ok() const { return fd_ >= 0; }

private:
    int fd_;
};

std::string AbsoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] == '/' ? value : "";
}

std::string ConfigFolder() {
    std::string config = AbsoluteVariable("XDG_CONFIG_HOME");
    if (!config.empty()) return config;
    std::string home = AbsoluteVariable("HOME");
    if (home.empty()) {
        const passwd* user = ::getpwuid(::getuid());
        if (user == nullptr || user->pw_dir == nullptr || user->pw_dir[0] != '/') return "";
        home = user->pw_dir;
    }
    return home + "/.config";
}

std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

// Creates the missing folders of path, private to the user as the settings folders are.
void MakeFolders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        ::mkdir(path.substr(0, slash).c_str(), 0700);
        if (slash == std::string::npos) return;
    }
}

std::int32_t ReadStore(const std::string& path) {
    struct stat info {};
    if (path.empty()) throw RecordError(kFailedToGetData);
    if (::stat(path.c_str(), &info) != 0) {
        // No file, or no folder for one: no record. Anything else is a store not to be read.
        if (errno == ENOENT || errno == ENOTDIR) return 0;
        throw RecordError(kFailedToGetData);
    }
    if (!S_ISREG(info.st_mode)) throw RecordError(kFailedToGetData);
    // Without blocking, and checked again: the path may have become a FIFO or a device since.
    const File file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.ok() || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        throw RecordError(kFailedToGetData);
    }
    std::string head(kHeadBytes + 1, '\0');  // one byte more tells whether the head is all
    std::size_t size = 0;
    while (size < head.size()) {
        const ssize_t got = ::read(file.get(), head.data() + size, head.size() - size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw RecordError(kFailedToGetData);
        if (got == 0) break;
        size += static_cast<std::size_t>(got);
    }
    const bool whole = size <= kHeadBytes;
    head.resize(std::min(size, kHeadBytes));
    return RecordFromText(RecordTextInFile(head, whole));
}

// The regular file that a write replaces: the store's path itself, or the end of a link there
// that is a regular file of the user's own (as a dotfile manager keeps them). Empty when a
// write must not happen: anything else stands there, or the link leads nowhere.
std::string WriteTarget(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT ? path : "";
    if (S_ISREG(info.st_mode)) return path;
    if (!S_ISLNK(info.st_mode)) return "";
    const std::unique_ptr<char, decltype(&std::free)> end(::realpath(path.c_str(), nullptr),
                                                          &std::free);
    if (end == nullptr || ::stat(end.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_uid != ::geteuid()) {
        return "";
    }
    return end.get();
}

bool WriteAll(int fd, const std::string& contents) {
    for (std::size_t done = 0; done < contents.size();) {
        const ssize_t wrote = ::write(fd, contents.data() + done, contents.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

// Removes the temporary files that writers killed before their rename left beside target:
// its name, a dot and six letters or digits, a regular file of the user's own, and old.
void RemoveLitter(const std::string& target) {
    const std::string folder = FolderOf(target);
    const std::string prefix = target.substr(folder.size() + 1) + '.';
    struct CloseDir {
        void operator()(DIR* dir) const { ::closedir(dir); }
    };
    const std::unique_ptr<DIR, CloseDir> dir(::opendir(folder.c_str()));
    if (dir == nullptr) return;
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        if (name.size() != prefix.size() + 6 || !name.starts_with(prefix) ||
            !std::all_of(name.end() - 6, name.end(),
                         [](unsigned char c) { return std::isalnum(c) != 0; })) {
            continue;
        }
        struct stat info {};
        if (::fstatat(::dirfd(dir.get()), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            now - info.st_mtime > kLitterAgeSeconds) {
            ::unlinkat(::dirfd(dir.get()), entry->d_name, 0);
        }
    }
}

// The file is written whole beside its target and renamed over it, so that the store holds the
// old record or the new one.
void WriteStore(const std::string& path, std::int32_t value) {
    if (path.empty()) throw RecordError(kFailedToSetData);
    MakeFolders(FolderOf(path));
    const std::string target = WriteTarget(path);
    if (target.empty()) throw RecordError(kFailedToSetData);
    std::string temporary = target + ".XXXXXX";
    const File file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.ok()) throw RecordError(kFailedToSetData);
    const std::string contents = RecordFileText(value);
    struct stat old {};
    // Every step is checked before the rename: a failed one leaves the old file in place.
    const bool saved =
        WriteAll(file.get(), contents) &&
        (::stat(target.c_str(), &old) != 0 || ::fchmod(file.get(), old.st_mode & 07777) == 0) &&
        ::fsync(file.get()) == 0 && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!saved) {
        ::unlink(temporary.c_str());
        throw RecordError(kFailedToSetData);
    }
    const File folder(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.ok()) ::fsync(folder.get());  // the rename itself reaches the disk
    RemoveLitter(target);
}

constexpr char kNoFile[] = "ist keine gewöhnliche Datei";

RecordError LockError(const std::string& path, const std::string& cause) {
    return RecordError(kCannotLockRecord + path + " " + cause + ".");
}

// The lock of one read-compare-write: an advisory lock on a file beside the store, which the
// system releases when its holder ends, however it ends. The file is never removed, so every
// copy locks the same one. Tried once: the caller decides whether to wait for another copy.
// Returns no descriptor where none can be made because nothing can be written there, and
// kHeldByOther while another copy holds the lock.
constexpr int kHeldByOther = -2;
int TakeLock(const std::string& folder) {
    MakeFolders(folder);
    const std::string path = folder + '/' + kLockName;
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        throw LockError(path, kNoFile);
    }
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0600);
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(path.c_str(), O_RDONLY | kFlags);
    if (fd < 0) {
        switch (errno) {
            case ENOENT:
            case ENOTDIR:
            case EACCES:
            case EPERM:
            case EROFS:
            case ENOSPC:
            case EDQUOT:
                return -1;
            case ELOOP:
            case EISDIR:
            case ENXIO:
                throw LockError(path, kNoFile);
            default:
                throw LockError(path, std::string("ist nicht lesbar: ") + std::strerror(errno));
        }
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw LockError(path, kNoFile);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return kHeldByOther;
        throw LockError(path, std::string("lässt sich nicht sperren: ") + std::strerror(error));
    }
    return fd;
}

}  // namespace

std::string RecordPlace() {
    const std::string config = ConfigFolder();
    if (config.empty()) return "";
    return config + '/' + kRecordOrganisation + '/' + kRecordApplication + ".conf";
}

std::int32_t SettingsRecordStore::ReadRecord() { return ReadStore(RecordPlace()); }

void SettingsRecordStore::WriteRecord(std::int32_t value) { WriteStore(RecordPlace(), value); }

bool SettingsRecordStore::Exclusively(const std::function<void()>& step) {
    const std::string path = RecordPlace();
    const File lock(path.empty() ? -1 : TakeLock(FolderOf(path)));
    if (lock.get() == kHeldByOther) return false;
    step();
    return true;
}

}  // namespace quintel
