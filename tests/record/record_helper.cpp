// SPDX-License-Identifier: MIT
// Other copies of the game for the store's tests: "raise SEED COUNT" settles COUNT rounds of
// rising credits once stdin is closed and prints the highest credit and how often the store then
// held less; "write-loop RECORD..." writes the records in turn until killed, saying "ready" after
// the first; "die-holding-lock" is killed inside the locked step.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <limits>
#include <random>
#include <string_view>

#include "fakes.h"
#include "record.h"
#include "round.h"

namespace quintel::testing {
namespace {

int Raise(unsigned seed, int count) {
    // Starts when the test closes stdin, so that all copies start together.
    while (std::getchar() != EOF) {
    }
    std::mt19937 random(seed);
    GameState state;
    RecordingWindow window;
    SettingsRecordStore store;
    std::int32_t highest = std::numeric_limits<std::int32_t>::min();
    int below = 0;
    for (int k = 0; k < count; ++k) {
        // Credits climb in small steps, so that all copies keep competing for the record.
        state.Credit = 1000 + 10 * k + static_cast<std::int32_t>(random() % 10);
        RaiseRecord(state, window, store);
        highest = std::max(highest, state.Credit);
        if (store.ReadRecord() < state.Credit) ++below;
    }
    std::printf("%d %d\n", highest, below);
    return 0;
}

int WriteLoop(char** records, int count) {
    WriteRecord(static_cast<std::int32_t>(std::atol(records[0])));
    std::puts("ready");
    std::fflush(stdout);
    for (int i = 1;; i = (i + 1) % count) {
        WriteRecord(static_cast<std::int32_t>(std::atol(records[i])));
    }
}

int DieHoldingLock() {
    SettingsRecordStore().Exclusively([] { std::raise(SIGKILL); });
    return 1;
}

int Run(int argc, char** argv) {
    const std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "raise" && argc == 4) return Raise(std::atoi(argv[2]), std::atoi(argv[3]));
    if (command == "write-loop" && argc > 2) return WriteLoop(argv + 2, argc - 2);
    if (command == "die-holding-lock") return DieHoldingLock();
    std::fputs("usage: record_helper raise SEED COUNT | write-loop RECORD... | die-holding-lock\n",
               stderr);
    return 2;
}

}  // namespace
}  // namespace quintel::testing

int main(int argc, char** argv) {
    try {
        return quintel::testing::Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
