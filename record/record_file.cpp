// SPDX-License-Identifier: MIT
// The record in the player's settings file on Linux: read from the file's head without
// blocking, rewritten atomically and only in the user's own folder, and locked by an advisory
// lock on a lock file of its own beside the file that a write replaces.
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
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

// A name in a folder held by its descriptor, as a path leads there.
struct Place {
    File folder;  // O_PATH: it names the folder for the *at calls, whatever its permissions
    std::string name;
    bool trusted;      // every link on the way was put there by the user or by root
    std::string path;  // the folder's, as the way went, for the player
};

std::string Inside(const std::string& folder, std::string_view name) {
    return (folder == "/" ? "" : folder) + '/' + std::string(name);
}

constexpr int kPathFlags = O_PATH | O_NOFOLLOW | O_CLOEXEC;

bool UsersOrRoots(const struct stat& info) {
    return info.st_uid == ::geteuid() || info.st_uid == 0;
}

// A record of the group or password database, with the room its strings need.
template <typename Entry>
struct Looked {
    Entry entry{};
    std::vector<char> room = std::vector<char>(16 * 1024);
};

// The group's entry; none when there is no such group.
std::optional<Looked<group>> GroupEntry(gid_t gid) {
    Looked<group> found;
    for (group* result = nullptr;;) {
        const int status =
            ::getgrgid_r(gid, &found.entry, found.room.data(), found.room.size(), &result);
        if (status == ERANGE && found.room.size() < (1u << 24)) {
            found.room.resize(2 * found.room.size());
            continue;
        }
        if (status != 0 || result == nullptr) return std::nullopt;
        return found;
    }
}

// Whether the group may write where the user alone may: the user's own group, which nobody else
// belongs to (no member listed but the user, no other user holding it as primary group), as
// OpenSSH trusts a group-writable ~/.ssh on systems with a private group per user. A group that
// the user is not in is no one's own: a program may hold it.
bool UsersAloneGroup(gid_t gid) {
    const uid_t user = ::geteuid();
    Looked<passwd> own;
    passwd* found = nullptr;
    if (::getpwuid_r(user, &own.entry, own.room.data(), own.room.size(), &found) != 0 ||
        found == nullptr) {
        return false;
    }
    const std::optional<Looked<group>> entry = GroupEntry(gid);
    if (!entry) return false;
    bool member = own.entry.pw_gid == gid;
    for (char* const* name = entry->entry.gr_mem; *name != nullptr; ++name) {
        if (std::strcmp(*name, own.entry.pw_name) != 0) return false;
        member = true;
    }
    if (!member) return false;
    // The database is gone through once per process at a time.
    static std::mutex going;
    const std::lock_guard lock(going);
    Looked<passwd> other;
    int status = 0;
    bool alone = true;
    ::setpwent();
    while (alone && (status = ::getpwent_r(&other.entry, other.room.data(), other.room.size(),
                                           &found)) == 0) {
        alone = other.entry.pw_gid != gid || other.entry.pw_uid == user;
    }
    ::endpwent();
    return alone && status == ENOENT;  // the whole database seen, and no one else found
}

// Who else may write in the folder, in the player's words; none when nobody but its owner (and
// the owner's own group, where nobody else is in it) may.
std::optional<std::string> OthersWriting(const struct stat& info, const std::string& path) {
    if ((info.st_mode & S_IWOTH) != 0) return "in „" + path + "“ dürfen alle Benutzer schreiben";
    if ((info.st_mode & S_IWGRP) == 0 || UsersAloneGroup(info.st_gid)) return std::nullopt;
    const std::optional<Looked<group>> entry = GroupEntry(info.st_gid);
    const std::string name =
        entry ? std::string(entry->entry.gr_name) : std::to_string(info.st_gid);
    return "in „" + path + "“ darf auch die Gruppe „" + name + "“ schreiben";
}

// Whether nobody but the user and root may write in the folder: what lies in it was put there
// by one of them.
bool OnlyUserOrRootWrite(int folder) {
    struct stat info {};
    return ::fstat(folder, &info) == 0 && S_ISDIR(info.st_mode) && UsersOrRoots(info) &&
           !OthersWriting(info, "");
}

// Why the store may not create, replace or remove files in the folder, in the player's words
// (empty where there are none to give); none where it may: in a folder of the user's own that
// nobody else may write to, reached by trusted links only. Root is no exception: a folder or a
// link of another user's is theirs to redirect.
std::optional<std::string> Refusal(int folder, bool trusted, const std::string& path) {
    struct stat info {};
    if (!trusted || ::fstat(folder, &info) != 0 || !S_ISDIR(info.st_mode)) return "";
    if (info.st_uid != ::geteuid()) return "„" + path + "“ gehört einem anderen Benutzer";
    return OthersWriting(info, path);
}
std::optional<std::string> Refusal(const Place& place) {
    return Refusal(place.folder.get(), place.trusted, place.path);
}

// The failure of a write that must not happen, with its cause where there is one to tell.
RecordError Refused(const std::string& cause) {
    return RecordError(cause.empty() ? std::string(kFailedToSetData)
                                     : kFailedToSetData + (": " + cause));
}

// The target of the link that fd holds open; empty when it cannot be read.
std::string LinkTarget(int fd) {
    std::string target(PATH_MAX, '\0');
    const ssize_t size = ::readlinkat(fd, "", target.data(), target.size());
    target.resize(size > 0 && std::size_t(size) < target.size() ? size : 0);
    return target;
}

// Leads from folder `from`, whose path is fromPath, along path (from the root when it is
// absolute) to the folder that holds its last name, one name at a time, and follows each link on
// the way itself: every step holds what it looked at by descriptor, so that a name swapped for a
// link meanwhile is never followed unseen, and no length of the path stands in the way. A link
// is trusted when it belongs to the user or to root and lies in a folder that nobody else may
// write to: a link's owner says nothing about who moved it there. A missing folder that the path
// leaves again at once ("typo/../cfg") is passed over, as though it were there. With create, a
// missing folder is made, private to the user, where the store may write, and a folder where it
// may not raises why. None, errno saying why, when there is no such folder.
std::optional<Place> Walk(int from, const std::string& fromPath, std::string_view path,
                          bool create) {
    const auto split = [](std::string_view more) {
        std::vector<std::string> names;
        for (std::size_t at = 0; at <= more.size();) {
            const std::size_t end = std::min(more.find('/', at), more.size());
            if (end > at) names.emplace_back(more.substr(at, end - at));
            at = end + 1;
        }
        return names;
    };
    std::vector<std::string> names;   // the names still to go, the next one last
    std::vector<std::string> walked;  // the names of the folder reached, from the root
    const auto push = [&](std::string_view more) {
        const std::vector<std::string> added = split(more);
        names.insert(names.end(), added.rbegin(), added.rend());
    };
    const auto start = [&](int folder, std::string_view path) {
        if (!path.starts_with('/')) return File(::openat(folder, ".", kPathFlags));
        walked.clear();
        return File(::open("/", kPathFlags));
    };
    const auto walkedPath = [&walked] {
        std::string joined;
        for (const std::string& name : walked) joined += '/' + name;
        return joined.empty() ? std::string("/") : joined;
    };
    walked = split(fromPath);
    File at = start(from, path);
    push(path);
    bool trusted = true;
    for (int links = 0; at.ok() && names.size() > 1;) {
        const std::string name = std::move(names.back());
        names.pop_back();
        File next(::openat(at.get(), name.c_str(), kPathFlags));
        if (!next.ok() && errno == ENOENT && names.size() > 1 && names.back() == ".." &&
            name != "..") {
            names.pop_back();
            continue;
        }
        if (!next.ok() && errno == ENOENT && create) {
            if (const auto refusal = Refusal(at.get(), trusted, walkedPath()))
                throw Refused(*refusal);
            // 0700 exactly, whatever the umask; made by another copy meanwhile is as good.
            if (::mkdirat(at.get(), name.c_str(), 0700) == 0) {
                ::fchmodat(at.get(), name.c_str(), 0700, AT_SYMLINK_NOFOLLOW);
            }
            next = File(::openat(at.get(), name.c_str(), kPathFlags));
        }
        struct stat info {};
        if (!next.ok() || ::fstat(next.get(), &info) != 0) return std::nullopt;
        if (S_ISDIR(info.st_mode)) {
            if (name == "..") {
                if (!walked.empty()) walked.pop_back();
            } else if (name != ".") {
                walked.push_back(name);
            }
            at = std::move(next);
            continue;
        }
        const std::string target = S_ISLNK(info.st_mode) ? LinkTarget(next.get()) : "";
        if (target.empty() || ++links > kMostLinks) {
            errno = S_ISLNK(info.st_mode) ? ELOOP : ENOTDIR;
            return std::nullopt;
        }
        trusted = trusted && UsersOrRoots(info) && OnlyUserOrRootWrite(at.get());
        at = start(at.get(), target);
        push(target);
    }
    if (!at.ok()) return std::nullopt;
    if (names.empty()) {
        errno = EISDIR;
        return std::nullopt;
    }
    return Place{std::move(at), names.back(), trusted, walkedPath()};
}

// Where a write of the store at path goes: the store's own name or, when that is a link, the
// regular file its links lead to (as a dotfile manager keeps them), in a folder where the store
// may write. Raises the store's error, with its cause where there is one to tell, when a write
// must not happen: anything else stands there, or a link leads nowhere.
struct Target {
    Place place;
    bool linked;  // a link led there
};
Target WriteTarget(const std::string& path) {
    if (path.empty()) throw RecordError(kFailedToSetData);
    std::optional<Place> place = Walk(AT_FDCWD, "", path, true);
    for (int links = 0; place; ++links) {
        if (const auto refusal = Refusal(*place)) throw Refused(*refusal);
        const File entry(::openat(place->folder.get(), place->name.c_str(), kPathFlags));
        struct stat info {};
        if (!entry.ok()) {
            // Nothing there: a new store, but not at the end of a link that leads nowhere.
            if (errno != ENOENT || links > 0) break;
            return {std::move(*place), false};
        }
        if (::fstat(entry.get(), &info) != 0) break;
        // A link is followed only to a file of the user's own.
        if (S_ISREG(info.st_mode) && (links == 0 || info.st_uid == ::geteuid())) {
            return {std::move(*place), links > 0};
        }
        if (!S_ISLNK(info.st_mode) || links == kMostLinks || !UsersOrRoots(info)) break;
        place = Walk(place->folder.get(), place->path, LinkTarget(entry.get()), false);
    }
    throw RecordError(kFailedToSetData);
}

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

// The record in the file of that name in the folder, following a link as the system does: any
// store may be read, wherever it lies.
std::int32_t ReadIn(int folder, const std::string& name) {
    struct stat info {};
    if (::fstatat(folder, name.c_str(), &info, 0) != 0) {
        // No file, or no folder for one: no record. Anything else is a store not to be read.
        if (errno == ENOENT || errno == ENOTDIR) return 0;
        throw RecordError(kFailedToGetData);
    }
    if (!S_ISREG(info.st_mode)) throw RecordError(kFailedToGetData);
    // Without blocking, and checked again: the path may have become a FIFO or a device since.
    const File file(::openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.ok() || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        throw RecordError(kFailedToGetData);
    }
    const auto head = ReadHead(file.get());
    if (!head) throw RecordError(kFailedToGetData);
    return RecordFromText(RecordTextInFile(head->first, head->second));
}

// Reading walks the path as a write does, one name at a time.
std::int32_t ReadStore(const std::string& path) {
    if (path.empty()) throw RecordError(kFailedToGetData);
    const std::optional<Place> place = Walk(AT_FDCWD, "", path, false);
    if (!place) {
        if (errno == ENOENT || errno == ENOTDIR) return 0;
        throw RecordError(kFailedToGetData);
    }
    return ReadIn(place->folder.get(), place->name);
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
// before its create, which may wait on the disk, until its write has renamed or removed it. Once
// abandoned, no write goes on.
class Writing;
struct Underway {
    std::mutex mutex;
    std::vector<const Writing*> files;
    bool abandoned = false;
};
Underway& Writes() {
    static Underway writes;
    return writes;
}

// One temporary file under way, for the length of its write.
class Writing {
public:
    explicit Writing(int folder) : folder_(folder) {
        const std::lock_guard lock(Writes().mutex);
        if (!Writes().abandoned) Writes().files.push_back(this);
    }
    Writing(const Writing&) = delete;
    Writing& operator=(const Writing&) = delete;
    ~Writing() {
        const std::lock_guard lock(Writes().mutex);
        std::erase(Writes().files, this);
    }
    // Names the file before it is made; false when the program has abandoned its writes: this
    // one must not go on.
    bool Name(const std::string& name) {
        const std::lock_guard lock(Writes().mutex);
        name_ = name;
        return !Writes().abandoned;
    }
    bool going() const {
        const std::lock_guard lock(Writes().mutex);
        return !Writes().abandoned;
    }
    const std::string& name() const { return name_; }
    // Under the lock of Writes().
    void Remove() const {
        if (!name_.empty()) ::unlinkat(folder_, name_.c_str(), 0);
    }

private:
    const int folder_;
    std::string name_;
};

std::string TemporaryPrefix(const std::string& name) {
    return '.' + name + std::string(kTemporaryMark);
}

// A new temporary file beside name, named in writing before it is made.
File CreateTemporary(int folder, const std::string& name, Writing& writing) {
    constexpr std::string_view kLetters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned char random[kRandomLetters];
        if (::getrandom(random, sizeof random, 0) != sizeof random) break;
        std::string temporary = TemporaryPrefix(name);
        for (const unsigned char r : random) temporary += kLetters[r % kLetters.size()];
        if (!writing.Name(temporary)) break;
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

// Why files in the folder, open for reading, can be made but never replaced or removed, in the
// player's words: an append-only or immutable folder would keep a temporary file of every
// raise. None where the folder has no such attribute, or the file system none at all.
std::optional<std::string> Unchangeable(int listing, const std::string& path) {
    int flags = 0;
    if (::ioctl(listing, FS_IOC_GETFLAGS, &flags) != 0) return std::nullopt;
    if ((flags & FS_IMMUTABLE_FL) != 0) return "„" + path + "“ ist unveränderlich (chattr +i)";
    if ((flags & FS_APPEND_FL) != 0) {
        return "in „" + path + "“ kommen Dateien nur hinzu, keine wird ersetzt (chattr +a)";
    }
    return std::nullopt;
}

// The file is rewritten whole beside its target and renamed over it, so that the store holds
// the old record or the new one, and every other byte of it as it was.
void WriteStore(const Target& target, std::int32_t value) {
    const int folder = target.place.folder.get();
    const std::string& name = target.place.name;
    const File old(
        ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info {};
    std::optional<std::pair<std::string, bool>> head = std::pair(std::string(), true);
    if (old.ok()) {
        // Checked again: the file may have been swapped meanwhile.
        if (::fstat(old.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
            (target.linked && info.st_uid != ::geteuid())) {
            throw RecordError(kFailedToSetData);
        }
        head = ReadHead(old.get());
    } else if (errno != ENOENT || target.linked) {
        throw RecordError(kFailedToSetData);
    }
    const auto contents =
        head ? RecordFileRewritten(head->first, head->second, value) : std::nullopt;
    if (!contents) throw RecordError(kFailedToSetData);
    const File listing(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!listing.ok()) throw RecordError(kFailedToSetData);
    if (const auto cause = Unchangeable(listing.get(), target.place.path)) throw Refused(*cause);

    Writing writing(folder);
    const File file = CreateTemporary(folder, name, writing);
    if (!file.ok()) throw RecordError(kFailedToSetData);
    // Every step is checked before the rename: a failed one leaves the old file in place. A
    // write abandoned while its create waited on the disk removes what the create made.
    const bool saved =
        writing.going() && WriteAll(file.get(), *contents) &&
        (head->second || CopyFrom(old.get(), off_t(head->first.size()), file.get())) &&
        (!old.ok() || ::fchmod(file.get(), info.st_mode & 07777) == 0) &&
        ::fsync(file.get()) == 0 && writing.going() &&
        ::renameat(folder, writing.name().c_str(), folder, name.c_str()) == 0;
    if (!saved) {
        ::unlinkat(folder, writing.name().c_str(), 0);
        throw RecordError(kFailedToSetData);
    }
    // The rename itself must reach the disk, or the record may not outlive a crash. A file
    // system that cannot sync a folder says so with EINVAL: there the rename is as safe as it
    // gets.
    if (::fsync(listing.get()) != 0 && errno != EINVAL) {
        throw RecordNotSynced(kRecordNotSynced + target.place.path + " (" + std::strerror(errno) +
                              ").");
    }
    // Only in the store's own folder: where a link leads is the link's owner's business.
    if (!target.linked) RemoveLitter(folder, name);
}

// The lock of one read-compare-write: an advisory lock on a file beside the file that a write
// replaces (where the store's link leads, if it is one), which the system releases when its
// holder ends, however it ends. The file is never removed, so every copy locks the same one. It
// is made 0600 by the folder's owner, the only user who may write there, so that no other user
// can open it and hold the lock: a lock file of another owner, or one that cannot be opened,
// counts as held (RecordLockHeld), and the step never runs unlocked beside a copy that can lock
// it. It is opened for reading and writing where the user may, which a network file system needs
// for a lock, else for reading. Tried once: the caller decides whether to wait. Returns none
// while another copy holds the lock, and no descriptor where none can be made: the step then
// runs without it, and may show the record, and its write fails.
std::optional<File> TakeLock(const Place& place) {
    const std::string path = Inside(place.path, kLockName);
    const int at = place.folder.get();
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
            return File(-1);  // no lock can be made: the step runs without it and writes nothing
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

// The step of Exclusively under way on this thread, and where its write goes: the file beside
// which it was locked. Where the store may not write, or no lock can be made there, the step
// runs unlocked, and its write fails with why.
struct Step {
    std::optional<Target> target;
    std::string refusal;
};
thread_local Step* running = nullptr;

}  // namespace

std::string RecordPlace() {
    const std::string config = ConfigFolder();
    if (config.empty()) return "";
    return config + '/' + kRecordOrganisation + '/' + kRecordApplication + ".conf";
}

std::int32_t SettingsRecordStore::ReadRecord() {
    // A step compares what its write replaces.
    if (running != nullptr && running->target) {
        return ReadIn(running->target->place.folder.get(), running->target->place.name);
    }
    return ReadStore(RecordPlace());
}

void SettingsRecordStore::WriteRecord(std::int32_t value) {
    if (running == nullptr) return WriteStore(WriteTarget(RecordPlace()), value);
    if (!running->target) throw RecordError(running->refusal);
    WriteStore(*running->target, value);
}

void SettingsRecordStore::Abandon() {
    const std::lock_guard lock(Writes().mutex);
    Writes().abandoned = true;
    for (const Writing* writing : Writes().files) writing->Remove();
}

bool SettingsRecordStore::Exclusively(const std::function<void()>& step) {
    Step here;
    try {
        here.target = WriteTarget(RecordPlace());
    } catch (const RecordError& refused) {
        here.refusal = refused.what();
    }
    std::optional<File> lock = File(-1);
    if (here.target) {
        lock = TakeLock(here.target->place);
        if (!lock) return false;
        if (!lock->ok()) {
            here.target.reset();
            here.refusal = kFailedToSetData;
        }
    }
    struct Restore {
        Step* outer;
        ~Restore() { running = outer; }
    } const restore{std::exchange(running, &here)};
    step();
    return true;
}

}  // namespace quintel
