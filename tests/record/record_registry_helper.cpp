// SPDX-License-Identifier: MIT
// Other copies of the game for the registry store's tests: "raise SEED COUNT" raises the record
// COUNT times with rising credits once stdin is closed, reading it after each, and prints the
// highest credit, how often a read found less than the read before it, and how often the lock
// was found taken; "hold-lock" says "locked" inside the locked step and waits there until killed.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string_view>

#include "helper_main.h"
#include "record.h"

namespace quintel::testkit {
namespace {

int Raise(unsigned seed, int count) {
    // Starts when the test closes stdin, so that all copies start together.
    while (std::getchar() != EOF) {
    }
    std::mt19937 random(seed);
    SettingsRecordStore store;
    std::int32_t highest = std::numeric_limits<std::int32_t>::min();
    std::int32_t seen = highest;
    int lowered = 0, busy = 0;
    const auto read = [&] {
        const std::int32_t record = store.ReadRecord();
        if (record < seen) ++lowered;
        seen = record;
        return record;
    };
    for (int k = 0; k < count; ++k) {
        // Credits climb in small steps, so that all copies keep competing for the record.
        const std::int32_t credit = 1000 + 10 * k + static_cast<std::int32_t>(random() % 10);
        while (!store.Exclusively([&] {
            if (read() < credit) store.WriteRecord(credit);
        })) {
            ++busy;
            ::Sleep(0);
        }
        highest = std::max(highest, credit);
        read();
    }
    std::printf("%d %d %d\n", highest, lowered, busy);
    return 0;
}

int HoldLock() {
    SettingsRecordStore().Exclusively([] {
        std::puts("locked");
        std::fflush(stdout);
        ::Sleep(INFINITE);
    });
    return 1;
}

}  // namespace

int RunHelper(int argc, char** argv) {
    const std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "raise" && argc == 4) return Raise(std::atoi(argv[2]), std::atoi(argv[3]));
    if (command == "hold-lock") return HoldLock();
    std::fputs("usage: record_registry_helper raise SEED COUNT | hold-lock\n", stderr);
    return 2;
}

}  // namespace quintel::testkit
