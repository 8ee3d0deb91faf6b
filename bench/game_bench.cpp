// SPDX-License-Identifier: MIT
// Speed of the rules: classifying every hand of the deck, whole rounds against a silent window,
// the best hold of dealt hands, and the analysis of a settled round.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "analysis_text.h"
#include "best_hold.h"
#include "fakes.h"
#include "round.h"
#include "round_review.h"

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
        FinishRound(state, window, record.service);
        record.Deliver();
    }
    bench.counters["rounds/s"] =
        benchmark::Counter(static_cast<double>(bench.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(WholeRounds);

// A thousand hands dealt by the game from seeded clock readings.
std::vector<GameState> DealtHands() {
    std::uint32_t reading = 1;
    ClockRandom random([&reading] { return reading++; });
    std::mt19937 ticks(7);
    SilentWindow window(ticks);
    std::vector<GameState> hands(1000);
    for (GameState& hand : hands) DealRound(hand, window, random);
    return hands;
}

// The mean over the dealt hands.
void BestHoldOfDealtHands(benchmark::State& bench) {
    const std::vector<GameState> hands = DealtHands();
    std::size_t next = 0;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(BestHold(hands[next]));
        next = (next + 1) % hands.size();
    }
    bench.counters["hands/s"] =
        benchmark::Counter(static_cast<double>(bench.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BestHoldOfDealtHands)->Unit(benchmark::kMicrosecond);

// What a settlement adds for the analysis window, over the dealt hands and holds drawn at
// random: the review of the hold, the tally, and the window's texts. A frame at 60 Hz is 16.7 ms.
void AnalysisOfSettledRounds(benchmark::State& bench) {
    const std::vector<GameState> hands = DealtHands();
    std::mt19937 holds(11);
    RunTally tally;
    std::size_t next = 0;
    for (auto _ : bench) {
        const RoundReview review =
            ReviewRound(DealtHandOf(hands[next]), static_cast<int>(holds() % kHolds));
        tally.Add(review, 0);
        benchmark::DoNotOptimize(Analysis(review, tally, false));
        next = (next + 1) % hands.size();
    }
    bench.counters["rounds/s"] =
        benchmark::Counter(static_cast<double>(bench.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(AnalysisOfSettledRounds)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quintel

BENCHMARK_MAIN();
