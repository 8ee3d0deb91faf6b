// SPDX-License-Identifier: MIT
// Other copies of the game for the store's tests: "raise SEED COUNT PAUSE" settles COUNT rounds
// of rising credits once stdin is closed, on a store that pauses PAUSE ms between its read and
// its write, and prints the highest credit, how often the store then held less, and how often
// the lock was found taken; "write-loop RECORD..." writes the records in turn until killed,
// saying "ready" after the first; "write-once RECORD" writes the record under the lock and
// prints the store's error ("" for none) and the record read back, a line each;
// "abandon-while-writing RECORD FOLDER" writes the record on a thread and, once a temporary file
// shows in FOLDER, abandons the write and ends at once, as a close past its limit does, saying
// "abandoned" ("written" when the write ended first); "die-holding-lock" is killed inside the
// locked step; "stop-holding-lock" says "locked" inside the locked step and stops itself there.
#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "fakes.h"
#include "helper_main.h"
#include "record.h"
#include "round.h"

namespace quintel::testkit {
namespace {

using namespace std::chrono_literals;

// The store on a slow disk: whoever holds the lock holds it the longer.
class SlowStore final : public RecordStore {
public:
    explicit SlowStore(std::chrono::milliseconds pause) : pause_(pause) {}
    std::int32_t ReadRecord() override {
        const std::int32_t record = store_.ReadRecord();
        std::this_thread::sleep_for(pause_);
        return record;
    }
    void WriteRecord(std::int32_t value) override { store_.WriteRecord(value); }
    bool Exclusively(const std::function<void()>& step) override {
        return store_.Exclusively(step);
    }

private:
    SettingsRecordStore store_;
    std::chrono::milliseconds pause_;
};

bool Raised(const GameState& state, LoggingWindow& window, RecordStore& store) {
    try {
        RaiseRecord(state, window, store);
        return true;
    } catch (const std::runtime_error& error) {
        if (error.what() != std::string_view(kRecordLockedByOther)) throw;
        return false;
    }
}

int Raise(unsigned seed, int count, std::chrono::milliseconds pause) {
    // Starts when the test closes stdin, so that all copies start together.
    while (std::getchar() != EOF) {
    }
    std::mt19937 random(seed);
    GameState state;
    LoggingWindow window;
    SlowStore store(pause);
    std::int32_t highest = std::numeric_limits<std::int32_t>::min();
    int below = 0, busy = 0;
    for (int k = 0; k < count; ++k) {
        // Credits climb in small steps, so that all copies keep competing for the record.
        state.Credit = 1000 + 10 * k + static_cast<std::int32_t>(random() % 10);
        // A raise that finds the lock taken waits and tries again, backing off up to the pause.
        for (auto wait = std::chrono::microseconds(100); !Raised(state, window, store); ++busy) {
            std::this_thread::sleep_for(wait);
            wait = std::min<std::chrono::microseconds>(2 * wait, std::max(pause, 1ms));
        }
        highest = std::max(highest, state.Credit);
        if (store.ReadRecord() < state.Credit) ++below;
    }
    std::printf("%d %d %d\n", highest, below, busy);
    return 0;
}

int WriteLoop(char** records, int count) {
    SettingsRecordStore store;
    store.WriteRecord(static_cast<std::int32_t>(std::atol(records[0])));
    std::puts("ready");
    std::fflush(stdout);
    for (int i = 1 % count;; i = (i + 1) % count) {
        store.WriteRecord(static_cast<std::int32_t>(std::atol(records[i])));
    }
}

int WriteOnce(const char* record) {
    SettingsRecordStore store;
    std::string error;
    try {
        store.Exclusively([&] { store.WriteRecord(static_cast<std::int32_t>(std::atol(record))); });
    } catch (const std::runtime_error& failure) {
        error = failure.what();
    }
    std::printf("%s\n%d\n", error.c_str(), store.ReadRecord());
    return 0;
}

int AbandonWhileWriting(const char* record, const char* folder) {
    SettingsRecordStore store;
    // Opened before the write starts, and read without opening anything again: the write's
    // thread is the only one that opens files meanwhile.
    const int listing = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return 1;
    std::atomic<bool> ended = false;
    std::thread([&] {
        try {
            store.Exclusively(
                [&] { store.WriteRecord(static_cast<std::int32_t>(std::atol(record))); });
        } catch (const std::runtime_error&) {
        }
        ended = true;
    }).detach();
    const auto writing = [listing] {
        char entries[4096];
        ::lseek(listing, 0, SEEK_SET);
        for (long got; (got = ::syscall(SYS_getdents64, listing, entries, sizeof entries)) > 0;) {
            for (long at = 0; at < got;) {
                const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
                if (std::string_view(entry->d_name).find(".quintel-write-") !=
                    std::string_view::npos) {
                    return true;
                }
                at += entry->d_reclen;
            }
        }
        return false;
    };
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!ended && !writing() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(5ms);
    }
    std::puts(ended ? "written" : "abandoned");
    std::fflush(stdout);
    if (ended) return 0;
    store.Abandon();
    std::_Exit(0);
}

int HoldLock(int signal) {
    SettingsRecordStore().Exclusively([signal] {
        std::puts("locked");
        std::fflush(stdout);
        std::raise(signal);
    });
    return signal == SIGKILL ? 1 : 0;
}

}  // namespace

int RunHelper(int argc, char** argv) {
    const std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "raise" && argc == 5) {
        return Raise(std::atoi(argv[2]), std::atoi(argv[3]),
                     std::chrono::milliseconds(std::atoi(argv[4])));
    }
    if (command == "write-loop" && argc > 2) return WriteLoop(argv + 2, argc - 2);
    if (command == "write-once" && argc == 3) return WriteOnce(argv[2]);
    if (command == "abandon-while-writing" && argc == 4) {
        return AbandonWhileWriting(argv[2], argv[3]);
    }
    if (command == "die-holding-lock") return HoldLock(SIGKILL);
    if (command == "stop-holding-lock") return HoldLock(SIGSTOP);
    std::fputs(
        "usage: record_helper raise SEED COUNT PAUSE | write-loop RECORD... | write-once RECORD | "
        "abandon-while-writing RECORD FOLDER | die-holding-lock | stop-holding-lock\n",
        stderr);
    return 2;
}

}  // namespace quintel::testkit
