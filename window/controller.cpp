// SPDX-License-Identifier: MIT
// The controller: the commands, the first tick, the reports and the cards' descriptions.
#include "controller.h"

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "best_hold.h"
#include "card_places.h"
#include "card_texts.h"
#include "decimal.h"
#include "pay_table.h"
#include "record_steps.h"
#include "round.h"

namespace quintel {

namespace {

bool IsBox(ControlId control) {
    return control >= ControlId::CheckBox1 && control <= ControlId::CheckBox5;
}

// The control the game goes on with in each phase: Start, or the first box; none once lost.
std::optional<ControlId> FirstFocus(Phase phase) {
    switch (phase) {
        case Phase::WaitingForDeal:
            return ControlId::Button1;
        case Phase::WaitingForExchange:
            return ControlId::CheckBox1;
        case Phase::Lost:
            break;
    }
    return std::nullopt;
}

// Whether control is enabled in the phase.
bool Focusable(ControlId control, Phase phase) {
    if (phase == Phase::WaitingForDeal) return control == ControlId::Button1;
    if (phase == Phase::WaitingForExchange) return IsBox(control) || control == ControlId::Button2;
    return false;
}

}  // namespace

void TableWindow::ShowCardPicture(std::uint16_t left, std::uint16_t top, std::uint8_t n,
                                  bool visible) {
    std::replace(inFrames_.begin(), inFrames_.end(), static_cast<int>(n), 0);
    for (int k = 1; k <= kHandSize; ++k) {
        if (visible && n >= 1 && n <= kDeckSize && left == SlotLeft(k) && top == kSlotTop)
            inFrames_[k - 1] = n;
    }
    window_.ShowCardPicture(left, top, n, visible);
}

Controller::Controller(FrontEnd& front, RandomSource& random, RecordService& record)
    : front_(front), random_(random), record_(record) {
    record_.Connect(*this);
}

Controller::~Controller() { record_.Disconnect(*this); }

void Controller::ShowRecord(std::int32_t record) {
    front_.SetCaption(Caption::Label10, DecimalText(record));
}

// A deal takes the stake; one refused at a credit used up leaves it, and the game is lost.
void Controller::Button1Click() {
    Dispatch([this] {
        Remember();
        const std::int32_t credit = state_.Credit;
        DealRound(state_, table_, random_);
        phase_ = state_.Credit == credit ? Phase::Lost : Phase::WaitingForExchange;
        if (phase_ == Phase::Lost) front_.ShowText(ControlId::Label11, true);
        DescribeCards();
        ShowAnalysis();
        Refocus();
    });
}

void Controller::Button2Click() {
    Dispatch([this] {
        Remember();
        // The hand as dealt and the cards kept, before the exchange replaces the others.
        const DealtHand dealt = DealtHandOf(state_);
        int kept = 0;
        for (int k = 1; k <= kHandSize; ++k) {
            if (!front_.IsChecked(k)) kept |= 1 << (k - 1);
        }
        FinishRound(state_, table_, record_);
        phase_ = Phase::WaitingForDeal;
        DescribeCards();
        Settle(state_.HandCategory);
        review_ = ReviewRound(dealt, kept);
        tally_.Add(*review_, kPayTable[state_.HandCategory].win);
        ShowAnalysis();
        Refocus();
    });
}

// The tick asks the record's service for its step (the first tick's, then the raise of a credit
// that a failed raise left unstored) and the timer waits for its outcome. A step that failed is
// asked for again after a pause that grows with every failure; a failure equal to the one
// reported last is kept quiet, so a retried step does not report the same failure over and over.
void Controller::Timer1Timer() {
    Dispatch([this] {
        front_.StopTimer1();
        record_.Tick(state_.Credit, [this](const std::string& error) {
            if (error.empty()) {
                state_.RecordShown = true;
                ticking_ = false;  // until a raise fails
                timerInterval_ = kTimer1Interval;
                return;
            }
            Retry();
            if (error == tickFailure_) return;
            tickFailure_ = error;
            Report(error);
        });
    });
}

void Controller::Retry() {
    ticking_ = true;
    timerInterval_ = NextRetryMs(timerInterval_);
    front_.StartTimer1(timerInterval_);
}

// A raise that failed leaves its credit to the next tick, unless one is due already; the tick's
// own failure that follows, the same, is not reported twice.
void Controller::ReportRecord(const std::string& message) {
    tickFailure_ = message;
    Report(message);
    if (!ticking_) Retry();
}

bool Controller::FirstFrame() {
    if (drawn_) return false;
    drawn_ = true;
    ticking_ = true;
    front_.StartTimer1(timerInterval_);
    return true;
}

// The one place the handlers run.
void Controller::Dispatch(const std::function<void()>& handler) {
    // A report is modal: only ticks get here while it is open, and they wait for it.
    if (report_) return;
    try {
        handler();
    } catch (const std::exception& error) {
        Report(error.what());
    }
}

bool Controller::KeyDown(char32_t key, bool modified, bool repeated) {
    const KeyCommand command = modified ? KeyCommand{} : CommandForKey(key);
    // A held key acts once, at its press, as a held space bar clicks once; its repeats are
    // answered with nothing, so that the toolkit does not act on them in its stead.
    if (repeated) return command.command != Command::None;
    switch (command.command) {
        case Command::Tick:
            Toggle(command.box);
            break;
        case Command::Press:
            PressFocused();
            break;
        case Command::Hint:
            Hint();
            break;
        case Command::Rules:
            if (front_.RulesOpen()) {
                front_.CloseRules();
            } else {
                front_.OpenRules(settled_);
            }
            Refocus();  // the game keeps its keys
            break;
        case Command::CloseWindows:
            front_.CloseRules();
            front_.CloseAnalysis();
            break;
        case Command::NewGame:
            NewGame();
            break;
        case Command::Analysis:
            if (front_.AnalysisOpen()) {
                front_.CloseAnalysis();
            } else {
                front_.OpenAnalysis(AnalysisNow());
            }
            Refocus();
            break;
        // The page keys scroll only a window beside the game; in the game they are the toolkit's.
        case Command::Scroll:
        case Command::None:
            return false;
    }
    return true;
}

bool Controller::RulesKeyDown(char32_t key) {
    return SideKeyDown(SideWindow::Rules, Command::Rules, key);
}

bool Controller::AnalysisKeyDown(char32_t key) {
    return SideKeyDown(SideWindow::Analysis, Command::Analysis, key);
}

// A window beside the game that had the keys scrolls by the page keys; closed, it gives them
// back.
bool Controller::SideKeyDown(SideWindow window, Command opens, char32_t key) {
    const KeyCommand command = CommandForKey(key);
    if (command.command == Command::Scroll) {
        front_.ScrollPage(window, command.scroll);
        return true;
    }
    if (command.command != opens && command.command != Command::CloseWindows) return false;
    if (window == SideWindow::Rules) {
        front_.CloseRules();
    } else {
        front_.CloseAnalysis();
    }
    Refocus();
    return true;
}

void Controller::Deactivated() { Remember(); }

// Given only where it is not: the window has the keys already.
void Controller::Activated() {
    if (report_) return;
    const std::optional<ControlId> control = FocusTarget();
    if (control != front_.Focused()) front_.Focus(control);
}

void Controller::SideWindowClosed() { Refocus(); }

// Kept only while a control has the focus: a toolkit may take it from the window's controls
// before the window itself loses the keys, as a modal report does.
void Controller::Remember() {
    if (const std::optional<ControlId> focused = front_.Focused()) focus_ = focused;
}

std::optional<ControlId> Controller::FocusTarget() const {
    std::optional<ControlId> control = front_.Focused();
    if (!control || !Focusable(*control, phase_)) control = focus_;
    if (!control || !Focusable(*control, phase_)) control = FirstFocus(phase_);
    return control;
}

// Given also where it is already, since the main window may have lost the keys meanwhile, or be
// about to lose them to a window just opened.
void Controller::Refocus() {
    if (report_) return;  // it has the keys until it is closed
    front_.Focus(FocusTarget());
}

void Controller::CardPressed(int slot) { pressedSlot_ = slot; }

void Controller::CardReleased(int slot) {
    const int pressed = pressedSlot_;
    pressedSlot_ = 0;
    if (pressed != 0 && slot == pressed) Toggle(slot);
}

void Controller::Report(const std::string& message) { Open({message, false}); }

void Controller::ReportAndEnd(const std::string& message) { Open({message, true}); }

void Controller::Open(Pending report) {
    if (report_) {
        waiting_.push_back(std::move(report));
        return;
    }
    Remember();
    report_ = std::move(report);
    front_.OpenReport(report_->message);
}

void Controller::ReportClosed() {
    if (!report_) return;
    const bool ends = report_->ends;
    report_.reset();
    if (ends) return front_.EndProgram(EXIT_FAILURE);
    if (waiting_.empty()) return Refocus();
    Pending next = std::move(waiting_.front());
    waiting_.pop_front();
    Open(std::move(next));
}

// A click on a card, a digit key: what a click on the box does, and only while it could be
// clicked.
void Controller::Toggle(int box) {
    if (phase_ == Phase::WaitingForExchange) front_.Click(kExchangeBoxes[box - 1]);
}

// Ticks exactly the boxes of the cards that the best hold replaces, through the same clicks a
// player would make.
void Controller::Hint() {
    if (phase_ != Phase::WaitingForExchange) return;
    const int keep = BestHold(state_);
    for (int k = 1; k <= kHandSize; ++k) {
        const bool replace = (keep & (1 << (k - 1))) == 0;
        if (front_.IsChecked(k) != replace) front_.Click(kExchangeBoxes[k - 1]);
    }
}

// Return and Enter press the focused button, while it can be pressed; on a box they press
// Tauschen, so that a round goes Return, digits, Return.
void Controller::PressFocused() {
    const std::optional<ControlId> focused = front_.Focused();
    if (!focused) return;
    const ControlId button = IsBox(*focused) ? ControlId::Button2 : *focused;
    if ((button == ControlId::Button1 && phase_ == Phase::WaitingForDeal) ||
        (button == ControlId::Button2 && phase_ == Phase::WaitingForExchange)) {
        front_.Click(button);
    }
}

// "Neues Spiel": only once the game is lost.
void Controller::NewGame() {
    if (phase_ != Phase::Lost) return;
    StartNewRun(state_, table_);
    phase_ = Phase::WaitingForDeal;
    front_.ShowText(ControlId::Label11, false);
    Settle(-1);
    review_.reset();
    tally_ = {};
    ShowAnalysis();
    Refocus();
}

// While the exchange is awaited the analysis stays on the round before: it would give the
// hold away.
AnalysisText Controller::AnalysisNow() const {
    return Analysis(review_, tally_, phase_ == Phase::WaitingForExchange);
}

void Controller::ShowAnalysis() {
    if (front_.AnalysisOpen()) front_.ShowAnalysis(AnalysisNow());
}

void Controller::Settle(int category) {
    settled_ = category;
    if (front_.RulesOpen()) front_.MarkRules(settled_);
}

// A screen reader meets the cards in the order of their frames, as a player sees them, and hears
// at each box which card it ticks; a card whose box can be ticked tells it that a click ticks
// it. Each is told only when it changes: every change is an event for the screen reader.
void Controller::DescribeCards() {
    const std::array<int, kHandSize>& inView = table_.InFrames();
    if (inView != told_) front_.ReadCardsInOrder(inView);
    for (int k = 1; k <= kHandSize; ++k) {
        if (inView[k - 1] != told_[k - 1])
            front_.DescribeBox(k, inView[k - 1] != 0 ? CardName(inView[k - 1]) : std::string());
    }
    told_ = inView;

    std::array<int, kHandSize> now{};
    if (phase_ == Phase::WaitingForExchange) now = inView;
    for (const int card : described_) {
        if (card != 0 && std::find(now.begin(), now.end(), card) == now.end()) {
            front_.DescribeCard(card, {});
        }
    }
    for (int k = 1; k <= kHandSize; ++k) {
        if (now[k - 1] != 0 && described_[k - 1] != now[k - 1]) {
            front_.DescribeCard(
                now[k - 1], CardClickDescription(Described(kExchangeBoxes[k - 1]).accessibleName));
        }
    }
    described_ = now;
}

}  // namespace quintel
