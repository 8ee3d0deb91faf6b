// SPDX-License-Identifier: MIT
// A front end without a toolkit for the controller's tests: the window's state as the logging
// window keeps it, the focus where the controller or the player puts it (a control that is
// disabled keeps it, as on Win32, until the controller moves it), the keys going to other windows
// and coming back, and a note of every focus move, report, timer and rules window the controller
// asks for.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "controller.h"
#include "fakes.h"

namespace quintel::testkit {

class FakeFrontEnd final : public FrontEnd {
public:
    Controller* controller = nullptr;  // the controller the clicks and closed reports go to
    LoggingWindow window;
    std::optional<ControlId> focus;                    // as the toolkit starts it, on no control
    std::vector<std::optional<ControlId>> focusMoves;  // every move of the focus, in order
    bool active = true;                                // the main window has the keys
    bool timerActive = false;
    int timerInterval = 0;
    std::vector<std::string> reports;  // every report opened, in order
    bool reportOpen = false;
    bool rulesOpen = false;
    int rulesMarked = -2;  // the row the rules window marks; -2 before it was ever opened
    std::vector<std::pair<SideWindow, PageScroll>> scrolled;  // the pages scrolled, in order
    bool analysisOpen = false;
    std::optional<AnalysisText> analysis;     // what the analysis window shows, or showed last
    std::set<ControlId> texts;                // the texts ShowText shows
    std::map<int, std::string> descriptions;  // by card; only those not empty
    int describeCalls = 0;
    std::array<std::string, kHandSize> boxDescriptions;  // box k's at k - 1
    int boxDescribeCalls = 0;
    std::optional<std::array<int, kHandSize>> readOrder;  // the order told last, if any
    std::optional<int> ended;                             // the code EndProgram ended with
    // Clicks asked for on a disabled control: a toolkit ignores them, but the controller never
    // asks for one, since it knows what can be clicked in each state of the game.
    int disabledClicks = 0;
    PostedCalls posted;

    void ShowCardPicture(std::uint16_t left, std::uint16_t top, std::uint8_t n,
                         bool visible) override {
        window.ShowCardPicture(left, top, n, visible);
    }
    void SetCaption(Caption label, std::string_view text) override {
        window.SetCaption(label, text);
    }
    void SetEnabled(Control control, bool enabled) override { window.SetEnabled(control, enabled); }
    void SetVisible(Notice label, bool visible) override { window.SetVisible(label, visible); }
    bool IsChecked(int box) const override { return window.IsChecked(box); }
    void Uncheck(int box) override { window.Uncheck(box); }

    std::optional<ControlId> Focused() const override { return focus; }
    void Focus(std::optional<ControlId> control) override {
        if (control != focus) focusMoves.push_back(control);
        focus = control;
        active = true;
    }
    void Click(ControlId control) override;
    void StartTimer1(int intervalMs) override {
        timerActive = true;
        timerInterval = intervalMs;
    }
    void StopTimer1() override { timerActive = false; }
    // Modal, it takes the focus from the window's controls, then the keys; the player's OK
    // gives the keys to no window, as some toolkits do.
    void OpenReport(const std::string& message) override {
        reports.push_back(message);
        reportOpen = true;
        focus = std::nullopt;
        TakeKeys();
    }
    bool RulesOpen() const override { return rulesOpen; }
    void OpenRules(int category) override {
        rulesOpen = true;
        rulesMarked = category;
    }
    void CloseRules() override { rulesOpen = false; }
    void MarkRules(int category) override { rulesMarked = category; }
    bool AnalysisOpen() const override { return analysisOpen; }
    void OpenAnalysis(const AnalysisText& text) override {
        analysisOpen = true;
        analysis = text;
    }
    void ShowAnalysis(const AnalysisText& text) override { analysis = text; }
    void CloseAnalysis() override { analysisOpen = false; }
    void ScrollPage(SideWindow window, PageScroll request) override {
        scrolled.emplace_back(window, request);
    }
    void ShowText(ControlId text, bool shown) override;
    void DescribeCard(int n, std::string_view description) override;
    void DescribeBox(int box, std::string_view description) override {
        ++boxDescribeCalls;
        boxDescriptions.at(static_cast<std::size_t>(box - 1)) = description;
    }
    void ReadCardsInOrder(const std::array<int, kHandSize>& cards) override { readOrder = cards; }
    void Post(RecordService::Call call) override { posted.Post()(std::move(call)); }
    void EndProgram(int code) override { ended = code; }

    // The player closes the open report.
    void CloseReport();
    // Another window takes the keys, and the main window's focus goes, as Win32 tells it; and
    // the system gives them back.
    void TakeKeys();
    void GiveKeysBack();
    bool Enabled(ControlId control) const;
    // Runs what was posted, the record's steps among it, and what that posted, until nothing is
    // left.
    void Deliver();
};

}  // namespace quintel::testkit
