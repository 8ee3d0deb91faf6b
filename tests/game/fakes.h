// SPDX-License-Identifier: MIT
// Test doubles for the game's window, random source and record, and a parser for hands as text.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "card_places.h"
#include "game_state.h"
#include "game_window.h"
#include "random_source.h"
#include "record_inline.h"
#include "record_service.h"
#include "record_store.h"

namespace quintel::testkit {

// Remembers every operation as one line of text, and the state the window would show.
class LoggingWindow final : public GameWindow {
public:
    std::vector<std::string> log;
    std::array<bool, 6> ticked{};       // index 1..5
    std::array<bool, 7> enabled{true};  // by Control; only Button1 starts enabled
    bool label3 = false;
    bool label8 = false;
    std::string label2 = "1000", label4 = "-", label6 = "0", label10 = "0";
    struct Picture {
        int left = kParkLeft, top = kParkTop;
        bool visible = false;
    };
    std::array<Picture, 53> pictures{};  // index 1..52

    void ShowCardPicture(std::uint16_t left, std::uint16_t top, std::uint8_t n,
                         bool visible) override;
    void SetCaption(Caption label, std::string_view text) override;
    void SetEnabled(Control control, bool on) override;
    void SetVisible(Notice label, bool visible) override;
    bool IsChecked(int box) const override { return ticked.at(box); }
    void Uncheck(int box) override;

    bool Enabled(Control c) const { return enabled[static_cast<int>(c)]; }
    // Card numbers of the visible pictures, by slot from left to right (0 for an empty slot).
    std::array<int, 5> VisibleHand() const;
};

// Hands out the scripted draws from the start at every seeding, and the last one again past
// the end, so every deal of a test deals the same cards.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<std::uint32_t> draws) : draws_(std::move(draws)) {}
    void Seed() override;
    std::uint32_t Draw(std::uint32_t bound) override;
    int seeds = 0;
    std::vector<std::uint32_t> bounds;  // the bound of every draw, in order

private:
    std::vector<std::uint32_t> draws_;
    std::size_t next_ = 0;
};

// Keeps the record in memory; can be told to fail like a broken store.
class MemoryRecord final : public RecordStore {
public:
    std::int32_t stored = 0;
    int writes = 0;
    int locks = 0;      // steps run under the lock
    int lockDepth = 0;  // steps running under the lock now
    // Writes outside the lock, or inside it before the step read the record afresh: each of
    // them could lower a record that another copy had raised.
    int unguardedWrites = 0;
    bool failReads = false, failWrites = false;
    // Writes put the value in place, then fail, as one whose last sync fails does.
    bool failAfterWrites = false;
    int heldTries = 0;  // the next so many tries of the lock find it held by another copy

    std::int32_t ReadRecord() override;
    void WriteRecord(std::int32_t value) override;
    bool Exclusively(const std::function<void()>& step) override;

private:
    bool readUnderLock_ = false;
};

// Calls posted to the window's thread, which wait until the test runs them on its own.
class PostedCalls {
public:
    std::function<void(RecordService::Call call)> Post();
    // Runs the calls posted so far, in order; returns how many ran.
    int Run();

private:
    std::mutex mutex_;
    std::deque<RecordService::Call> calls_;
};

// The controller's side of a record service in tests: what the service posts waits in posted
// until the test runs it; then what it shows lands in the window's Label10, and what it
// reports in reports.
class PostedAnswers final : public RecordAnswers {
public:
    explicit PostedAnswers(GameWindow& window) : window_(window) {}
    void Post(std::function<void()> call) override { posted.Post()(std::move(call)); }
    void ShowRecord(std::int32_t record) override;
    void ReportRecord(const std::string& message) override { reports.push_back(message); }

    PostedCalls posted;
    std::vector<std::string> reports;

private:
    GameWindow& window_;
};

// The record's steps on store, run inline as the rounds' and the record's tests drive them:
// what they show reaches the window's Label10, and what they report lands in reports, when
// Deliver runs the posted calls.
class ServedRecord {
public:
    ServedRecord(RecordStore& store, GameWindow& window);
    ~ServedRecord();
    ServedRecord(const ServedRecord&) = delete;
    ServedRecord& operator=(const ServedRecord&) = delete;
    PostedAnswers answers;
    std::vector<std::string>& reports = answers.reports;
    InlineRecordService service;
    // Runs what was posted, and what that posted, until nothing is left.
    void Deliver();
    // A tick of Timer1 as the controller asks for it, and its outcome delivered: its error, ""
    // when it completed, which sets RecordShown.
    std::string Tick(GameState& state);
};

// The same on a record in memory.
class WorkedRecord final : public ServedRecord {
public:
    explicit WorkedRecord(GameWindow& window) : ServedRecord(store, window) {}
    MemoryRecord store;  // only referred to until it is made
};

// The first tick's and the settlement's steps as the worker runs them, but on the caller's thread
// and with the window's state at hand, for tests of the store itself: what a step shows lands in
// window's Label10, and a lock that another copy holds throws kRecordLockedByOther, the report a
// worker gives once it has waited. The first tick sets RecordShown once completed, and does
// nothing when it is set.
void ShowRecordOnce(GameState& state, GameWindow& window, RecordStore& store);
void RaiseRecord(const GameState& state, GameWindow& window, RecordStore& store);

// "2H 3D TS TC AS": rank 2..9, T, J, Q, K, A, then suit H, D, S, C.
int Card(std::string_view text);
std::vector<int> Cards(std::string_view text);
// A state holding the hand in slots 1..5 with its suit codes.
GameState WithHand(const std::vector<int>& cards);

// Orders and classifies each of the 2,598,960 hands of the deck, given in descending order so
// that the ordering works on every one; returns how often each category code came out.
std::array<long, kCategories> CountEveryHand();

}  // namespace quintel::testkit
