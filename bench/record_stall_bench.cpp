// SPDX-License-Identifier: MIT
// The window's event loop while the record waits on the disk: the longest stall that a probe
// timer of 10 ms sees while a write takes a second, at start-up and at a settlement; and on the
// real store in a folder of its own, the time from the Tauschen click to the record shown.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "application.h"
#include "card_pictures.h"
#include "fakes.h"
#include "main_window.h"
#include "record.h"
#include "record_worker.h"

namespace quintel {
namespace {

constexpr int kProbeMs = 10;

// The record in memory, each write taking a second as on a disk that syncs slowly.
class SlowDisk final : public RecordStore {
public:
    explicit SlowDisk(std::int32_t stored) { memory_.stored = stored; }
    std::int32_t ReadRecord() override {
        const std::lock_guard lock(mutex_);
        return memory_.ReadRecord();
    }
    void WriteRecord(std::int32_t value) override {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const std::lock_guard lock(mutex_);
        memory_.WriteRecord(value);
    }
    bool Exclusively(const std::function<void()>& step) override {
        return memory_.Exclusively(step);
    }
    int Writes() {
        const std::lock_guard lock(mutex_);
        return memory_.writes;
    }

private:
    std::mutex mutex_;
    testkit::MemoryRecord memory_;
};

CardPictures& Pictures() {
    static CardPictures pictures;
    return pictures;
}

// Runs the event loop until done holds. A minute without it ends the run, naming what it waited
// for: a fault must fail the benchmark's test, not hang it.
void Await(const std::string& what, const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 60'000) {
            std::fprintf(stderr, "record_stall_bench: waited 60 s for %s\n", what.c_str());
            std::fflush(stderr);
            std::_Exit(EXIT_FAILURE);
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
}

// Runs the event loop until done holds, and returns the longest time by which the probe timer
// came late: how long the window could not answer.
qint64 LongestStall(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0, longest = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        longest = std::max(longest, clock.elapsed() - last - kProbeMs);
        last = clock.elapsed();
    });
    probe.start(kProbeMs);
    Await("the end of what is measured", done);
    return longest;
}

// Runs the event loop until the record in view reads text.
void AwaitRecord(const TForm1& form, const QString& text) {
    Await("the record " + text.toStdString() + " in view",
          [&form, &text] { return form.Label10->text() == text; });
}

// A round by clicks, Start then Tauschen; returns the credit it settled at. Every draw 0 deals
// four kings, which pay 1300: each round's credit beats the record that the last one set.
QString PlayARound(TForm1& form) {
    form.Button1->click();
    form.Button2->click();
    return form.Label2->text();
}

// What is measured in a window: set up from its first frame on, it returns when to stop.
using Scene = std::function<std::function<bool()>(TForm1& form, SlowDisk& disk)>;

// The longest stall that three windows on a slow disk holding stored see in the scene. The
// first frame and the check of the card faces just after it are the start-up's own work, which
// bench/startup measures; the first tick starts with that frame.
void Stalls(benchmark::State& bench, std::int32_t stored, const Scene& scene) {
    qint64 longest = 0;
    for (auto _ : bench) {
        SlowDisk disk(stored);
        RecordWorker record(disk);
        testkit::ScriptedRandom random({0});
        TForm1 form(random, record, Pictures());
        form.show();
        Await("the first frame", [&form] { return !form.windowIcon().isNull(); });
        longest = std::max(longest, LongestStall(scene(form, disk)));
    }
    bench.counters["longest_stall_ms"] = static_cast<double>(longest);
}

// From the first frame until the first tick's write, which takes a second, is done.
void StallAtStartUp(benchmark::State& bench) {
    Stalls(bench, 0, [](TForm1& form, SlowDisk& disk) {
        return [&form, &disk] { return disk.Writes() == 1 && form.Label10->text() == "1000"; };
    });
}
BENCHMARK(StallAtStartUp)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// From the Tauschen click until the raise, whose write takes a second, is shown.
void StallAtASettlement(benchmark::State& bench) {
    Stalls(bench, 1000, [](TForm1& form, SlowDisk&) {
        AwaitRecord(form, "1000");
        const QString credit = PlayARound(form);
        return [&form, credit] { return form.Label10->text() == credit; };
    });
}
BENCHMARK(StallAtASettlement)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The yardstick: the same window idle for a second, record shown; what it sees is the machine's
// own noise (other processes, the scheduler), which the figures above include too.
void StallWhileIdle(benchmark::State& bench) {
    Stalls(bench, 1000, [](TForm1& form, SlowDisk&) {
        AwaitRecord(form, "1000");
        const auto start = std::chrono::steady_clock::now();
        return
            [start] { return std::chrono::steady_clock::now() - start >= std::chrono::seconds(1); };
    });
}
BENCHMARK(StallWhileIdle)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// On the real store, in a folder of its own: from the Tauschen click to the raised record in
// view, the lock, the read, the synced write and the posted call all included.
void ClickToRecordShown(benchmark::State& bench) {
    const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    SettingsRecordStore store;
    RecordWorker record(store);
    testkit::ScriptedRandom random({0});
    TForm1 form(random, record, Pictures());
    form.show();
    AwaitRecord(form, "1000");
    for (auto _ : bench) {
        const auto start = std::chrono::steady_clock::now();
        AwaitRecord(form, PlayARound(form));
        bench.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(ClickToRecordShown)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace quintel

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    quintel::SetUpApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
