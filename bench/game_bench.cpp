// SPDX-License-Identifier: MIT
// Speed of the rules: classifying every hand of the deck, and whole rounds against a silent window.
#include <benchmark/benchmark.h>

#include <random>

#include "card.h"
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

class MemoryRecord final : public RecordStore {
  public:
    std::int32_t ReadRecord() override { return stored_; }
    void WriteRecord(std::int32_t value) override { stored_ = value; }
    void Exclusively(const std::function<void()>& step) override { step(); }

  private:
    std::int32_t stored_ = 0;
};

void ClassifyAllHands(benchmark::State& bench) {
    GameState state;
    for (auto _ : bench) {
        long flushes = 0;
        for (int a = 1; a <= 52; ++a)
            for (int b = a + 1; b <= 52; ++b)
                for (int c = b + 1; c <= 52; ++c)
                    for (int d = c + 1; d <= 52; ++d)
                        for (int e = d + 1; e <= 52; ++e) {
                            const int hand[5] = {e, d, c, b, a};
                            for (int k = 1; k <= 5; ++k) {
                                state.HandCards[k] = static_cast<std::uint8_t>(hand[k - 1]);
                                state.HandSuits[k] = SuitCode(hand[k - 1]);
                            }
                            OrderHand(state);
                            ClassifyHand(state);
                            flushes += state.HandCategory == 4;
                        }
        benchmark::DoNotOptimize(flushes);
    }
    bench.counters["hands/s"] =
        benchmark::Counter(2'598'960.0 * bench.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(ClassifyAllHands)->Unit(benchmark::kMillisecond);

void WholeRounds(benchmark::State& bench) {
    std::uint32_t reading = 1;
    ClockRandom random([&reading] { return reading++; });
    std::mt19937 ticks(7);
    SilentWindow window(ticks);
    MemoryRecord record;
    GameState state;
    for (auto _ : bench) {
        if (state.Credit <= 0) state.Credit = kStartCredit;
        DealRound(state, window, random);
        FinishRound(state, window, record);
    }
    bench.counters["rounds/s"] =
        benchmark::Counter(static_cast<double>(bench.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(WholeRounds);

}  // namespace
}  // namespace quintel

BENCHMARK_MAIN();
