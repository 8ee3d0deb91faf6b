// SPDX-License-Identifier: MIT
// TForm1 in the browser: the page's main window, made from the description when the page is
// built (page_html.cpp). Each operation goes on to the page's script (page.ts), which draws it,
// and each event of the page comes back through the functions that main.cpp exports.
#pragma once

#include <array>
#include <deque>

#include "controller.h"
#include "record_service.h"

namespace quintel {

class TForm1 final : public FrontEnd {
public:
    TForm1(RandomSource& random, RecordService& record);

    void ShowCardPicture(std::uint16_t left, std::uint16_t top, std::uint8_t n,
                         bool visible) override;
    void SetCaption(Caption label, std::string_view text) override;
    void SetEnabled(Control control, bool enabled) override;
    void SetVisible(Notice label, bool visible) override;
    bool IsChecked(int box) const override;
    void Uncheck(int box) override;

    std::optional<ControlId> Focused() const override;
    void Focus(std::optional<ControlId> control) override;
    void Click(ControlId control) override;
    void StartTimer1(int intervalMs) override;
    void StopTimer1() override;
    void OpenReport(const std::string& message) override;
    bool RulesOpen() const override;
    void OpenRules(int category) override;
    void CloseRules() override;
    void MarkRules(int category) override;
    bool AnalysisOpen() const override;
    void OpenAnalysis(const AnalysisText& text) override;
    void ShowAnalysis(const AnalysisText& text) override;
    void CloseAnalysis() override;
    void ScrollPage(SideWindow window, PageScroll request) override;
    void ShowText(ControlId text, bool shown) override;
    void DescribeCard(int n, std::string_view description) override;
    void DescribeBox(int box, std::string_view description) override;
    void ReadCardsInOrder(const std::array<int, kHandSize>& cards) override;
    void Post(RecordService::Call call) override;
    void EndProgram(int code) override;

    // The page's events, handed on to the controller.
    Controller& Events() { return controller_; }
    // Runs the calls posted so far, in the order they were posted.
    void RunPosted();

private:
    std::deque<RecordService::Call> posted_;
    std::array<int, 2> steps_{};  // how far a line scrolls each page, by SideWindow
    Controller controller_;
};

}  // namespace quintel
