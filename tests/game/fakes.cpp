// SPDX-License-Identifier: MIT
// Test doubles for the game's window, random source and record.
#include "fakes.h"

#include <algorithm>
#include <sstream>

#include "card.h"
#include "decimal.h"
#include "record_steps.h"
#include "round.h"

namespace quintel::testkit {

namespace {

// Implements the test doubles. LoggingWindow turns each window operation into one line of log and
// keeps the shown state in its fields, and ScriptedRandom replays a fixed list of draws.
// MemoryRecord keeps the record in memory and counts locks and writes, and PostedCalls queues
// calls until a test runs them. ServedRecord joins PostedAnswers to an InlineRecordService, and
// the free functions run the record's steps directly against a window. The name arrays are indexed
// by the enum value cast to int, so their order must follow Caption, Control and Notice.
constexpr const char* kCaptionNames[] = {"Label2", "Label4", "Label6", "Label10"};
// The Control order is both buttons, then CheckBox1 to CheckBox5, and LoggingWindow::enabled uses
// the same order.
constexpr const char* kControlNames[] = {"Button1",   "Button2",   "CheckBox1", "CheckBox2",
                                         "CheckBox3", "CheckBox4", "CheckBox5"};
constexpr const char* kNoticeNames[] = {"Label3", "Label8"};

}  // namespace

void LoggingWindow::ShowCardPicture(std::uint16_t left, std::uint16_t top, std::uint8_t n,
                                    bool visible) {
    std::ostringstream line;
    // int{n} prints the card number rather than the character a uint8_t would stream as.
    line << "picture " << int{n} << ' ' << left << ' ' << top << ' '
         << (visible ? "shown" : "hidden");
    log.push_back(line.str());
    // Only card numbers 1 to 52 update pictures; any other n is still logged.
    if (n >= 1 && n <= 52) pictures[n] = {left, top, visible};
}

void LoggingWindow::SetCaption(Caption label, std::string_view text) {
    log.push_back(std::string(kCaptionNames[static_cast<int>(label)]) + " = " + std::string(text));
    // The targets follow the order of kCaptionNames, so one Caption value picks both the name and
    // the field.
    std::string* target[] = {&label2, &label4, &label6, &label10};
    *target[static_cast<int>(label)] = text;
}

void LoggingWindow::SetEnabled(Control control, bool on) {
    log.push_back(std::string(kControlNames[static_cast<int>(control)]) +
                  (on ? " enabled" : " disabled"));
    enabled[static_cast<int>(control)] = on;
}

void LoggingWindow::SetVisible(Notice label, bool visible) {
    log.push_back(std::string(kNoticeNames[static_cast<int>(label)]) +
                  (visible ? " shown" : " hidden"));
    (label == Notice::Label3 ? label3 : label8) = visible;
}

void LoggingWindow::Uncheck(int box) {
    log.push_back("CheckBox" + std::to_string(box) + " unchecked");
    // at throws std::out_of_range for a box outside 0..5.
    ticked.at(box) = false;
}

std::array<int, 5> LoggingWindow::VisibleHand() const {
    std::array<int, 5> hand{};
    for (int n = 1; n <= 52; ++n) {
        const Picture& p = pictures[n];
        if (!p.visible) continue;
        // A visible picture counts only at a slot's exact left and top, so parked pictures leave a
        // slot at 0; if two pictures share a slot, the higher card number wins, since it is
        // written last.
        for (int k = 1; k <= kHandSize; ++k) {
            if (p.left == SlotLeft(k) && p.top == kSlotTop) hand[k - 1] = n;
        }
    }
    return hand;
}

void ScriptedRandom::Seed() {
    ++seeds;
    // Restarting from the first draw at each seeding makes every deal in a test use the same
    // script.
    next_ = 0;
}

std::uint32_t ScriptedRandom::Draw(std::uint32_t bound) {
    bounds.push_back(bound);
    // next_++ yields the index from before the increment, and past the end the last draw repeats,
    // so the single 0 of kZeros serves all 156 draws. An empty script makes at throw.
    const std::uint32_t draw = draws_.at(std::min(next_++, draws_.size() - 1));
    // Reducing by the bound keeps a scripted value such as 2 * i from PairOfTens below 51.
    return draw % bound;
}

std::int32_t MemoryRecord::ReadRecord() {
    // The read is noted before the failure check, so even a failing read inside the lock counts as
    // a fresh read.
    if (lockDepth > 0) readUnderLock_ = true;
    if (failReads) throw std::runtime_error(kInvalidDataType);
    return stored;
}

void MemoryRecord::WriteRecord(std::int32_t value) {
    // The check comes before either failure, so an unguarded write is counted even when it then
    // throws.
    if (lockDepth == 0 || !readUnderLock_) ++unguardedWrites;
    if (failWrites) throw std::runtime_error(kFailedToSetData);
    stored = value;
    ++writes;
    // When this throws, stored and writes are already updated, unlike with failWrites, which
    // throws before storing.
    if (failAfterWrites) throw std::runtime_error(kFailedToSetData);
}

bool MemoryRecord::Exclusively(const std::function<void()>& step) {
    // A held lock uses up one of heldTries and returns false without running the step or counting
    // a lock.
    if (heldTries > 0) {
        --heldTries;
        return false;
    }
    ++locks;
    ++lockDepth;
    // Each lock taken starts without a read, so a write must follow a read inside this step to
    // count as guarded.
    readUnderLock_ = false;
    struct Release {
        int& depth;
        ~Release() { --depth; }
    } release{lockDepth};
    step();
    return true;
}

std::function<void(RecordService::Call call)> PostedCalls::Post() {
    // The lambda holds this, so the PostedCalls must outlive every function that Post returned.
    return [this](RecordService::Call call) {
        const std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
    };
}

int PostedCalls::Run() {
    std::deque<RecordService::Call> calls;
    {
        const std::lock_guard lock(mutex_);
        // Swapping under the lock and running the calls outside it means a call can post again
        // without blocking on mutex_, and what it posts waits for the next Run.
        calls.swap(calls_);
    }
    for (const RecordService::Call& call : calls) call();
    return static_cast<int>(calls.size());
}

namespace {

ShowRecord ShownIn(GameWindow& window) {
    // The window is captured by reference, so it must outlive the returned callback.
    return [&window](std::int32_t record) {
        window.SetCaption(Caption::Label10, DecimalText(record));
    };
}

void Stepped(bool ran) {
    // Turns a step that did not run into the kRecordLockedByOther error.
    if (!ran) throw std::runtime_error(kRecordLockedByOther);
}

}  // namespace

void PostedAnswers::ShowRecord(std::int32_t record) { ShownIn(window_)(record); }

ServedRecord::ServedRecord(RecordStore& store, GameWindow& window)
    : answers(window), service(store) {
    // answers is declared before service, so it is built first and destroyed last; the destructor
    // disconnects it before either member goes.
    service.Connect(answers);
}

ServedRecord::~ServedRecord() { service.Disconnect(answers); }

void ServedRecord::Deliver() {
    // Each Run may post more calls, so the loop ends only on a Run that found none.
    while (answers.posted.Run() > 0) {
    }
}

std::string ServedRecord::Tick(GameState& state) {
    // The placeholder tells a tick whose callback never ran apart from one that completed with an
    // empty error.
    std::string outcome = "<no outcome>";
    service.Tick(state.Credit, [&outcome](const std::string& error) { outcome = error; });
    Deliver();
    // Only an empty error, meaning completed, sets RecordShown; an error leaves it unset for a
    // later tick.
    if (outcome.empty()) state.RecordShown = true;
    return outcome;
}

void ShowRecordOnce(GameState& state, GameWindow& window, RecordStore& store) {
    if (state.RecordShown) return;
    // RecordShown is set only when Stepped does not throw, so a held lock leaves the first tick to
    // be tried again.
    Stepped(quintel::ShowRecordOnce(state.Credit, store, ShownIn(window), ShownIn(window)));
    state.RecordShown = true;
}

void RaiseRecord(const GameState& state, GameWindow& window, RecordStore& store) {
    Stepped(quintel::RaiseRecord(state.Credit, store, ShownIn(window)));
}

int Card(std::string_view text) {
    constexpr std::string_view kRanks = "23456789TJQKA", kSuits = "HDSC";
    // Text that is not exactly two characters is rejected, the same as an unknown rank or suit.
    const auto rank = text.size() == 2 ? kRanks.find(text[0]) : std::string_view::npos;
    const auto suit = text.size() == 2 ? kSuits.find(text[1]) : std::string_view::npos;
    if (rank == std::string_view::npos || suit == std::string_view::npos) {
        throw std::invalid_argument("not a card: " + std::string(text));
    }
    // Suits count fastest: "2H" is 1, "TS" is 8 * 4 + 2 + 1 = 35, and "AC" is 12 * 4 + 3 + 1 = 52.
    return static_cast<int>(rank * 4 + suit + 1);
}

std::vector<int> Cards(std::string_view text) {
    std::vector<int> cards;
    std::istringstream words{std::string(text)};
    // Words are split on whitespace, and no count is checked here; WithHand reads the first five.
    for (std::string word; words >> word;) cards.push_back(Card(word));
    return cards;
}

GameState WithHand(const std::vector<int>& cards) {
    GameState state;
    for (int k = 1; k <= kHandSize; ++k) {
        // cards.at throws when fewer than five cards are given, and cards past the fifth are
        // ignored.
        state.HandCards[k] = static_cast<std::uint8_t>(cards.at(k - 1));
        state.HandSuits[k] = SuitCode(cards.at(k - 1));
    }
    return state;
}

std::array<long, kCategories> CountEveryHand() {
    std::array<long, kCategories> counts{};
    GameState state;
    // a < b < c < d < e visits each of the C(52, 5) = 2,598,960 sets of five cards once.
    for (int a = 1; a <= 52; ++a)
        for (int b = a + 1; b <= 52; ++b)
            for (int c = b + 1; c <= 52; ++c)
                for (int d = c + 1; d <= 52; ++d)
                    for (int e = d + 1; e <= 52; ++e) {
                        const int hand[5] = {e, d, c, b, a};
                        // All five slots are overwritten each time, so reusing one state carries
                        // nothing from one hand to the next.
                        for (int k = 1; k <= kHandSize; ++k) {
                            state.HandCards[k] = static_cast<std::uint8_t>(hand[k - 1]);
                            state.HandSuits[k] = SuitCode(hand[k - 1]);
                        }
                        OrderHand(state);
                        ClassifyHand(state);
                        // counts.at throws if ClassifyHand ever sets a code outside 0 to
                        // kCategories - 1.
                        ++counts.at(state.HandCategory);
                    }
    return counts;
}

}  // namespace quintel::testkit
