// SPDX-License-Identifier: MIT
// The record in the player's settings file on POSIX systems: read from the file's head without
// blocking, rewritten atomically and only in the user's own folder, and locked by an advisory
// lock on a lock file of its own.
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "record.h"
#include "record_file_format.h"
#include "record_number.h"

namespace quintel {

namespace {

constexpr char kLockName[] = "Quintel.record.lock";
// Every file this program writes holds the value in its first lines; reading no more than this
// keeps a huge hand-made file from costing time and memory.
constexpr std::size_t kHeadBytes = 64 * 1024;
// A temporary file this old is a killed writer's: one at work renames its own within seconds.
constexpr std::time_t kLitterAgeSeconds = 60;
// A temporary file is named ".NAME" + kTemporaryMark + kRandomLetters letters or digits, beside
// NAME: a name that no player gives a backup, so that the clean-up takes only the game's own.
constexpr std::string_view kTemporaryMark = ".quintel-write-";
constexpr std::size_t kRandomLetters = 8;
// As many links as the system follows in one path before it gives up.
constexpr int kMostLinks = 40;

// A descriptor closed at the end of its scope.
class File {
public:
    explicit File(int fd) : fd_(fd) {}
    File(File&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    File& operator=(File&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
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

// The start of a regular file, up to kHeadBytes, and whether that is all of it; none when it
// cannot be read.
std::optional<std::pair<std::string, bool>> ReadHead(int fd) {
    std::string head(kHeadBytes + 1, '\0');  // one byte more tells whether the head is all
    std::size_t size = 0;
    while (size < head.size()) {
        const ssize_t got = ::read(fd, head.data() + size, head.size() - size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        size += static_cast<std::size_t>(got);
    }
    head.resize(std::min(size, kHeadBytes));
    return std::pair(std::move(head), size <= kHeadBytes);
}

// Reading follows the path as the system does: any store may be read, wherever it lies.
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
    const auto head = ReadHead(file.get());
    if (!head) throw RecordError(kFailedToGetData);
    return RecordFromText(RecordTextInFile(head->first, head->second));
}

// A name in a folder held by its descriptor, as a path leads there.
struct Place {
    File folder;  // O_PATH: it names the folder for the *at calls, whatever its permissions
    std::string name;
    bool trusted;  // every link on the way was put there by the user or by root
};

constexpr int kPathFlags = O_PATH | O_NOFOLLOW | O_CLOEXEC;

bool UsersOrRoots(const struct stat& info) {
    return info.st_uid == ::geteuid() || info.st_uid == 0;
}

// Whether nobody but the user and root may write in the folder: what lies in it was put there
// by one of them.
bool OnlyUserOrRootWrite(int folder) {
    struct stat info {};
    return ::fstat(folder, &info) == 0 && S_ISDIR(info.st_mode) && UsersOrRoots(info) &&
           (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Whether the store may create, replace or remove files in the folder: one of the user's own
// that nobody else may write to, reached by trusted links only. Root is no exception: a folder
// or a link of another user's is theirs to redirect.
bool MayWriteIn(int folder, bool trusted) {
    struct stat info {};
    return trusted && ::fstat(folder, &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}
bool MayWriteIn(const Place& place) { return MayWriteIn(place.folder.get(), place.trusted); }

// The target of the link that fd holds open; empty when it cannot be read.
std::string LinkTarget(int fd) {
    std::string target(PATH_MAX, '\0');
    const ssize_t size = ::readlinkat(fd, "", target.data(), target.size());
    target.resize(size > 0 && std::size_t(size) < target.size() ? size : 0);
    return target;
}

// Leads from folder `from` along path (from the root when it is absolute) to the folder that
// holds its last name, one name at a time, and follows each link on the way itself: every step
// holds what it looked at by descriptor, so that a name swapped for a link meanwhile is never
// followed unseen. A link is trusted when it belongs to the user or to root and lies in a folder
// that nobody else may write to: a link's owner says nothing about who moved it there. With
// create, a missing folder is made, private to the user, where the store may write. None when
// there is no such folder.
std::optional<Place> Walk(int from, std::string_view path, bool create) {
    std::vector<std::string> names;  // the names still to go, the next one last
    const auto push = [&names](std::string_view more) {
        std::vector<std::string> split;
        for (std::size_t at = 0; at <= more.size();) {
            const std::size_t end = std::min(more.find('/', at), more.size());
            if (end > at) split.emplace_back(more.substr(at, end - at));
            at = end + 1;
        }
        names.insert(names.end(), split.rbegin(), split.rend());
    };
    const auto start = [](int folder, std::string_view path) {
        return File(path.starts_with('/') ? ::open("/", kPathFlags)
                                          : ::openat(folder, ".", kPathFlags));
    };
    File at = start(from, path);
    push(path);
    bool trusted = true;
    for (int links = 0; at.ok() && names.size() > 1;) {
        const std::string name = std::move(names.back());
        names.pop_back();
        File next(::openat(at.get(), name.c_str(), kPathFlags));
        if (!next.ok() && errno == ENOENT && create && MayWriteIn(at.get(), trusted)) {
            // 0700 exactly, whatever the umask; made by another copy meanwhile is as good.
            if (::mkdirat(at.get(), name.c_str(), 0700) == 0) {
                ::fchmodat(at.get(), name.c_str(), 0700, AT_SYMLINK_NOFOLLOW);
            }
            next = File(::openat(at.get(), name.c_str(), kPathFlags));
        }
        struct stat info {};
        if (!next.ok() || ::fstat(next.get(), &info) != 0) return std::nullopt;
        if (S_ISDIR(info.st_mode)) {
            at = std::move(next);
            continue;
        }
        const std::string target = S_ISLNK(info.st_mode) ? LinkTarget(next.get()) : "";
        if (target.empty() || ++links > kMostLinks) return std::nullopt;
        trusted = trusted && UsersOrRoots(info) && OnlyUserOrRootWrite(at.get());
        at = start(at.get(), target);
        push(target);
    }
    if (!at.ok() || names.empty()) return std::nullopt;
    return Place{std::move(at), names.back(), trusted};
}

// Where a write of the store at path goes: the store's own name or, when that is a link, the
// regular file its links lead to (as a dotfile manager keeps them), in a folder where the store
// may write. None when a write must not happen: anything else stands there, or a link leads
// nowhere. The second tells whether a link led there.
std::optional<std::pair<Place, bool>> WriteTarget(const std::string& path) {
    std::optional<Place> place = Walk(AT_FDCWD, path, true);
    for (int links = 0; place && MayWriteIn(*place); ++links) {
        const File entry(::openat(place->folder.get(), place->name.c_str(), kPathFlags));
        struct stat info {};
        if (!entry.ok()) {
            // Nothing there: a new store, but not at the end of a link that leads nowhere.
            if (errno != ENOENT || links > 0) return std::nullopt;
            return std::pair(std::move(*place), false);
        }
        if (::fstat(entry.get(), &info) != 0) return std::nullopt;
        if (S_ISREG(info.st_mode)) return std::pair(std::move(*place), links > 0);
        if (!S_ISLNK(info.st_mode) || links == kMostLinks || !UsersOrRoots(info)) {
            return std::nullopt;
        }
        place = Walk(place->folder.get(), LinkTarget(entry.get()), false);
    }
    return std::nullopt;
}

bool WriteAll(int fd, std::string_view contents) {
    for (std::size_t done = 0; done < contents.size();) {
        const ssize_t wrote = ::write(fd, contents.data() + done, contents.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

// Copies what follows the head, unchanged.
bool CopyFrom(int from, off_t offset, int to) {
    std::string buffer(kHeadBytes, '\0');
    for (;;) {
        const ssize_t got = ::pread(from, buffer.data(), buffer.size(), offset);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return got == 0;
        if (!WriteAll(to, std::string_view(buffer).substr(0, got))) return false;
        offset += got;
    }
}

// The temporary files of the writes under way in this process, for Abandon: each is known from
// its creation until its write has renamed or removed it. Once abandoned, no write goes on.
struct Underway {
    std::mutex mutex;
    std::vector<std::pair<int, const std::string*>> files;  // the folder and the name
    bool abandoned = false;
};
Underway& Writes() {
    static Underway writes;
    return writes;
}

// One temporary file under way, for the length of its write.
class Writing {
public:
    Writing(int folder, const std::string& name) : folder_(folder), name_(name) {
        const std::lock_guard lock(Writes().mutex);
        going_ = !Writes().abandoned;
        if (going_) Writes().files.emplace_back(folder_, &name_);
    }
    Writing(const Writing&) = delete;
    Writing& operator=(const Writing&) = delete;
    ~Writing() {
        const std::lock_guard lock(Writes().mutex);
        std::erase(Writes().files, std::pair(folder_, &name_));
    }
    // False when the program has abandoned its writes: this one must not go on.
    bool going() const { return going_; }

private:
    const int folder_;
    const std::string& name_;
    bool going_ = false;
};

std::string TemporaryPrefix(const std::string& name) {
    return '.' + name + std::string(kTemporaryMark);
}

// A new temporary file beside name.
File CreateTemporary(int folder, const std::string& name, std::string& temporary) {
    constexpr std::string_view kLetters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned char random[kRandomLetters];
        if (::getrandom(random, sizeof random, 0) != sizeof random) break;
        temporary = TemporaryPrefix(name);
        for (const unsigned char r : random) temporary += kLetters[r % kLetters.size()];
        File file(::openat(folder, temporary.c_str(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (file.ok() || errno != EEXIST) return file;
    }
    return File(-1);
}

// Removes the temporary files that writers killed before their rename left beside name:
// named as CreateTemporary names them, a regular file of the user's own, and old.
void RemoveLitter(int folder, const std::string& name) {
    const std::string prefix = TemporaryPrefix(name);
    struct CloseDir {
        void operator()(DIR* dir) const { ::closedir(dir); }
    };
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const std::unique_ptr<DIR, CloseDir> dir(fd < 0 ? nullptr : ::fdopendir(fd));
    if (dir == nullptr) {
        if (fd >= 0) ::close(fd);
        return;
    }
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string_view entryName = entry->d_name;
        if (entryName.size() != prefix.size() + kRandomLetters || !entryName.starts_with(prefix) ||
            !std::all_of(entryName.end() - kRandomLetters, entryName.end(),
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

// The file is rewritten whole beside its target and renamed over it, so that the store holds
// the old record or the new one, and every other byte of it as it was.
void WriteStore(const std::string& path, std::int32_t value) {
    if (path.empty()) throw RecordError(kFailedToSetData);
    auto target = WriteTarget(path);
    if (!target) throw RecordError(kFailedToSetData);
    const int folder = target->first.folder.get();
    const std::string& name = target->first.name;
    const File old(
        ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info {};
    std::optional<std::pair<std::string, bool>> head = std::pair(std::string(), true);
    if (old.ok()) {
        // A link is followed only to a file of the user's own.
        if (::fstat(old.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
            (target->second && info.st_uid != ::geteuid())) {
            throw RecordError(kFailedToSetData);
        }
        head = ReadHead(old.get());
    } else if (errno != ENOENT || target->second) {
        throw RecordError(kFailedToSetData);
    }
    const auto contents =
        head ? RecordFileRewritten(head->first, head->second, value) : std::nullopt;
    if (!contents) throw RecordError(kFailedToSetData);

    std::string temporary;
    const File file = CreateTemporary(folder, name, temporary);
    if (!file.ok()) throw RecordError(kFailedToSetData);
    const Writing writing(folder, temporary);
    // Every step is checked before the rename: a failed one leaves the old file in place.
    const bool saved =
        writing.going() && WriteAll(file.get(), *contents) &&
        (head->second || CopyFrom(old.get(), off_t(head->first.size()), file.get())) &&
        (!old.ok() || ::fchmod(file.get(), info.st_mode & 07777) == 0) &&
        ::fsync(file.get()) == 0 &&
        ::renameat(folder, temporary.c_str(), folder, name.c_str()) == 0;
    if (!saved) {
        ::unlinkat(folder, temporary.c_str(), 0);
        throw RecordError(kFailedToSetData);
    }
    // The rename itself must reach the disk, or the record is not stored. A file system that
    // cannot sync a folder says so with EINVAL: there the rename is as safe as it gets.
    const File listing(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!listing.ok() || (::fsync(listing.get()) != 0 && errno != EINVAL)) {
        throw RecordError(kFailedToSetData);
    }
    // Only in the store's own folder: where a link leads is the link's owner's business.
    if (!target->second) RemoveLitter(folder, name);
}

// The lock of one read-compare-write: an advisory lock on a file beside the store, which the
// system releases when its holder ends, however it ends. The file is never removed, so every
// copy locks the same one. It is made 0600 by the folder's owner, the only user who may write
// there, so that no other user can open it and hold the lock: a lock file of another owner, or
// one that cannot be opened, counts as held (RecordLockHeld), and the step never runs unlocked
// beside a copy that can lock it. It is opened for reading and writing where the user may,
// which a network file system needs for a lock, else for reading. Tried once: the caller
// decides whether to wait. Returns none while another copy holds the lock, and no descriptor
// where the step can write nothing, so that no lock is needed: it runs unlocked, and may show
// the record, and its write fails.
std::optional<File> TakeLock(const std::string& folder) {
    const std::string path = folder + '/' + kLockName;
    const std::optional<Place> place = Walk(AT_FDCWD, path, true);
    if (!place || !MayWriteIn(*place)) return File(-1);
    const int at = place->folder.get();
    const auto unopenable = [&path](const std::string& cause) {
        return RecordLockHeld(kLockFileUnopenable + path + " (" + cause + ").");
    };
    const auto refuseOthers = [&](const struct stat& info) {
        if (!S_ISREG(info.st_mode)) throw unopenable("keine gewöhnliche Datei");
        if (info.st_uid != ::geteuid()) throw RecordLockHeld(kLockFileOfAnotherUser + path + '.');
    };
    struct stat info {};
    // Looked at before it is opened: opening a device may act on it.
    if (::fstatat(at, kLockName, &info, AT_SYMLINK_NOFOLLOW) == 0) refuseOthers(info);
    const auto open = [at](int flags) {
        constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        File lock(::openat(at, kLockName, kFlags | O_RDWR | flags, 0600));
        if (!lock.ok() && (errno == EACCES || errno == EROFS) && (flags & O_CREAT) == 0) {
            lock = File(::openat(at, kLockName, kFlags | O_RDONLY));
        }
        return lock;
    };
    File lock = open(0);
    if (!lock.ok() && errno == ENOENT) {
        lock = open(O_CREAT | O_EXCL);
        if (lock.ok()) {
            ::fchmod(lock.get(), 0600);  // whatever the umask
        } else if (errno == EEXIST) {
            lock = open(0);  // another copy's, made just now
        } else {
            return File(-1);  // nothing can be made here: neither can the step's write
        }
    }
    if (!lock.ok() || ::fstat(lock.get(), &info) != 0) throw unopenable(std::strerror(errno));
    refuseOthers(info);  // again: it may have been swapped meanwhile
    // A lock file of an earlier version was readable by everyone: from now on it is not.
    if ((info.st_mode & 077) != 0) ::fchmod(lock.get(), 0600);
    if (::flock(lock.get(), LOCK_EX | LOCK_NB) == 0) return lock;
    if (errno == EWOULDBLOCK) return std::nullopt;
    throw RecordError(kCannotLockRecord + path + " (" + std::strerror(errno) + ").");
}

}  // namespace

std::string RecordPlace() {
    const std::string config = ConfigFolder();
    if (config.empty()) return "";
    return config + '/' + kRecordOrganisation + '/' + kRecordApplication + ".conf";
}

std::int32_t SettingsRecordStore::ReadRecord() { return ReadStore(RecordPlace()); }

void SettingsRecordStore::WriteRecord(std::int32_t value) { WriteStore(RecordPlace(), value); }

void SettingsRecordStore::Abandon() {
    const std::lock_guard lock(Writes().mutex);
    Writes().abandoned = true;
    for (const auto& [folder, name] : Writes().files) ::unlinkat(folder, name->c_str(), 0);
}

bool SettingsRecordStore::Exclusively(const std::function<void()>& step) {
    const std::string path = RecordPlace();
    const std::optional<File> lock = path.empty() ? File(-1) : TakeLock(FolderOf(path));
    if (!lock) return false;
    step();
    return true;
}

}  // namespace quintel
