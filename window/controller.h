// SPDX-License-Identifier: MIT
// The window's decisions, the same under every front end: the game and its record, every
// command, the reports, and the few things a front end does for it with its toolkit.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "analysis_text.h"
#include "game_state.h"
#include "game_window.h"
#include "keys.h"
#include "layout.h"
#include "random_source.h"
#include "record_service.h"
#include "round_review.h"

namespace quintel {

// Where a run stands; it decides what the controls and keys may do.
enum class Phase {
    WaitingForDeal,  // also right after start-up
    WaitingForExchange,
    Lost,
};

// The windows beside the game.
enum class SideWindow { Rules, Analysis };

// What a front end does with its toolkit for the controller, beside the window operations the
// game uses. Each call comes on the window's thread, but Post's.
class FrontEnd : public GameWindow {
public:
    // The control of the main window that has the keyboard's focus, or had it last where the
    // toolkit keeps that while another window has the keys; none for no control.
    virtual std::optional<ControlId> Focused() const = 0;
    // Gives control the focus, and with it the main window the keys; none: the main window
    // itself has the keys, no control. Disabling the control that has the focus moves it nowhere:
    // where it goes then is the controller's to say, as it is after every handler.
    virtual void Focus(std::optional<ControlId> control) = 0;
    // A click on a button or a box as the toolkit makes it: a button runs its handler, a box
    // changes its tick; the focus stays where it is. A disabled control does nothing.
    virtual void Click(ControlId control) = 0;
    virtual void StartTimer1(int intervalMs) = 0;
    virtual void StopTimer1() = 0;
    // Opens the error report of message. The front end calls Controller::ReportClosed once the
    // player has closed it, which may be before this returns.
    virtual void OpenReport(const std::string& message) = 0;
    // The rules window beside the main window, and beside the analysis window when that is
    // open, without taking its keys; row `category` of its pay table marked, -1 for none.
    virtual bool RulesOpen() const = 0;
    virtual void OpenRules(int category) = 0;
    virtual void CloseRules() = 0;
    virtual void MarkRules(int category) = 0;
    // The analysis window beside the main window, and beside the rules window when that is
    // open, without taking its keys, showing `text`; made with its fonts when it is opened.
    virtual bool AnalysisOpen() const = 0;
    virtual void OpenAnalysis(const AnalysisText& text) = 0;
    virtual void ShowAnalysis(const AnalysisText& text) = 0;
    virtual void CloseAnalysis() = 0;
    // Scrolls the page of the rules or the analysis window, by page.h's Scrolled.
    virtual void ScrollPage(SideWindow window, PageScroll request) = 0;
    // Shows or hides a text of the main window that the game's operations do not reach.
    virtual void ShowText(ControlId text, bool shown) = 0;
    // What a screen reader says of card picture n (1..52) beside its name; "" for nothing.
    virtual void DescribeCard(int n, std::string_view description) = 0;
    // What a screen reader says of a box beside its name; "" for nothing.
    virtual void DescribeBox(int box, std::string_view description) = 0;
    // The cards in view, hand slot k's at k - 1 (0: none there): a screen reader meets their
    // pictures in this order, after the pictures out of view; what is drawn stays as it is.
    virtual void ReadCardsInOrder(const std::array<int, kHandSize>& cards) = 0;
    // Runs call later on the window's thread, calls in the order they were posted; called also
    // from the record service's thread. A call that finds the window gone is dropped.
    virtual void Post(RecordService::Call call) = 0;
    // Ends the event loop, and with it the program, with this exit code.
    virtual void EndProgram(int code) = 0;
};

// The window as the game's operations reach it: each passed on, and the card that lies in each
// frame noted. After a settlement the game's hand is ordered by card, no longer by frame.
class TableWindow final : public GameWindow {
public:
    explicit TableWindow(GameWindow& window) : window_(window) {}
    // The card picture in hand slot k's frame at k - 1; 0 for none.
    const std::array<int, kHandSize>& InFrames() const { return inFrames_; }

    void ShowCardPicture(std::uint16_t left, std::uint16_t top, std::uint8_t n,
                         bool visible) override;
    void SetCaption(Caption label, std::string_view text) override {
        window_.SetCaption(label, text);
    }
    void SetEnabled(Control control, bool enabled) override {
        window_.SetEnabled(control, enabled);
    }
    void SetVisible(Notice label, bool visible) override { window_.SetVisible(label, visible); }
    bool IsChecked(int box) const override { return window_.IsChecked(box); }
    void Uncheck(int box) override { window_.Uncheck(box); }

private:
    GameWindow& window_;
    std::array<int, kHandSize> inFrames_{};
};

class Controller final : private RecordAnswers {
public:
    // The record's steps run on record, which outlives the controller.
    Controller(FrontEnd& front, RandomSource& random, RecordService& record);
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;
    ~Controller();

    // The designer-named handlers: a click on Start, on Tauschen, a tick of Timer1. An error
    // escaping one is reported, and the window goes on.
    void Button1Click();
    void Button2Click();
    void Timer1Timer();

    // The main window's frame is on the screen. At the first, Timer1 starts counting: the disk
    // work of its first tick would otherwise compete with that frame. True at the first only.
    bool FirstFrame();
    // The main window lost the keys to another window (a report, the rules or the analysis
    // window, another program), and got them back: the control that had the focus gets it
    // again. A window beside the game closed: where it had the keys, they come back to the game.
    void Deactivated();
    void Activated();
    void SideWindowClosed();
    // A key pressed in the main window, by the codes of CommandForKey. A key held down, or
    // pressed with Ctrl, Alt or Shift, is the toolkit's. True when the window answered it.
    bool KeyDown(char32_t key, bool modified, bool repeated);
    // A key pressed in the rules window: F1 and Esc close it, the page keys scroll it; the
    // others are its own.
    bool RulesKeyDown(char32_t key);
    // A key pressed in the analysis window: F3 and Esc close it, the page keys scroll it.
    bool AnalysisKeyDown(char32_t key);
    // The left mouse button pressed and released over hand slot `slot` (SlotAt; 0: elsewhere, or
    // another button): a press and a release on the same card click it, as they would a box.
    void CardPressed(int slot);
    void CardReleased(int slot);

    // One report at a time: one that comes while another is open follows once it is closed.
    void Report(const std::string& message);
    // A report after which the program ends, with EXIT_FAILURE, once the player has closed it.
    void ReportAndEnd(const std::string& message);
    void ReportClosed();

    // At the end of the program, once the event loop has ended with code: gives the record's
    // steps their time, then ends the program with code when they are still not done.
    void FinishRecord(int code) { record_.Close(code); }

    Phase GamePhase() const { return phase_; }
    // The category of the hand settled last in this run; -1 for none yet.
    int Settled() const { return settled_; }

private:
    struct Pending {
        std::string message;
        bool ends;
    };

    // What the record's service tells the controller.
    void Post(std::function<void()> call) override { front_.Post(std::move(call)); }
    void ShowRecord(std::int32_t record) override;
    void ReportRecord(const std::string& message) override;
    // Timer1 again after the pause that follows the last.
    void Retry();

    void Dispatch(const std::function<void()>& handler);
    // A key in `window`, which `opens` also closes.
    bool SideKeyDown(SideWindow window, Command opens, char32_t key);
    void Open(Pending report);
    void Toggle(int box);
    void Hint();
    void PressFocused();
    // The focus, given by the controller alone: on the main window's control that has it or had
    // it last, or, where that cannot take it now, on the first control the game goes on with;
    // on none while a report is open, or once the game is lost.
    void Remember();
    std::optional<ControlId> FocusTarget() const;
    void Refocus();
    void NewGame();
    void Settle(int category);
    // What a screen reader is told of the cards: their order, which card lies at each box,
    // and what a click on a card does.
    void DescribeCards();
    // What the analysis window shows now, and showing it there when it is open.
    AnalysisText AnalysisNow() const;
    void ShowAnalysis();

    FrontEnd& front_;
    TableWindow table_{front_};  // the window the game's operations are given
    RandomSource& random_;
    RecordService& record_;
    GameState state_;
    Phase phase_ = Phase::WaitingForDeal;
    int settled_ = -1;
    int pressedSlot_ = 0;
    std::optional<ControlId> focus_;  // the control that had the focus when the keys went
    bool drawn_ = false;
    int timerInterval_ = kTimer1Interval;
    bool ticking_ = false;                    // Timer1 runs, or the outcome of its step is awaited
    std::string tickFailure_;                 // the first tick's failure reported last
    std::array<int, kHandSize> described_{};  // the card in slot k - 1 that has a description
    std::array<int, kHandSize> told_{};       // the card in slot k - 1 told last
    std::optional<Pending> report_;           // the report that is open
    std::deque<Pending> waiting_;             // reports that came while it was open
    std::optional<RoundReview> review_;       // of the round settled last in this run
    RunTally tally_;                          // of the rounds of this run
};

}  // namespace quintel
