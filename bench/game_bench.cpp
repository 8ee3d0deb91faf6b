// SPDX-License-Identifier: MIT
// Speed of the rules: classifying every hand of the deck, whole rounds against a silent window,
// and the best hold of dealt hands.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "best_hold.h"
#include "fakes.h"
#include "round.h"

namespace quintel {
namespace {

class SilentWindow final : public GameWindow {
public:
    explicit SilentWindow(std::mt19937& ticks) : ticks_(ticks) {}
    void ShowCardPicture(std::uint16_t, std::uint16_t, std::uint8_t, bool) override {}
    void SetCaption(Caption, std::string_view) override {}
    void SetEnabled(Control, bool) override {}
    void SetVisible(Notice, bool) override {}
    bool IsChecked(int) const override { return ticks_() & 1; }
    void Uncheck(int) override {}

private:
    std::mt19937& ticks_;
};

void ClassifyAllHands(benchmark::State& bench) {
    for (auto _ : bench) benchmark::DoNotOptimize(testkit::CountEveryHand());
    bench.counters["hands/s"] =
        benchmark::Counter(2'598'960.0 * bench.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(ClassifyAllHands)->Unit(benchmark::kMillisecond);

void WholeRounds(benchmark::State& bench) {
    std::uint32_t reading = 1;
    ClockRandom random([&reading] { return reading++; });
    std::mt19937 ticks(7);
    SilentWindow window(ticks);
    testkit::WorkedRecord record(window);
    GameState state;
    for (auto _ : bench) {
        if (state.Credit <= 0) state.Credit = kStartCredit;
        DealRound(state, window, random);
        FinishRound(state, window, record.worker);
        record.posted.Run();
    }
    bench.counters["rounds/s"] =
        benchmark::Counter(static_cast<double>(bench.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(WholeRounds);

// The mean over a thousand hands dealt by the game from seeded clock readings.
void BestHoldOfDealtHands(benchmark::State& bench) {
    std::uint32_t reading = 1;
    ClockRandom random([&reading] { return reading++; });
    std::mt19937 ticks(7);
    SilentWindow window(ticks);
    std::vector<GameState> hands(1000);
    for (GameState& hand : hands) DealRound(hand, window, random);
    std::size_t next = 0;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(BestHold(hands[next]));
        next = (next + 1) % hands.size();
    }
    bench.counters["hands/s"] =
        benchmark::Counter(static_cast<double>(bench.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BestHoldOfDealtHands)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quintel

BENCHMARK_MAIN();
