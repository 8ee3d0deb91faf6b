// SPDX-License-Identifier: MIT
// TForm1 on Win32, the program's one window: its controls built from the description, its three
// handlers, and what the controller asks of the Win32 API.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "card_pictures.h"
#include "card_places.h"
#include "card_windows.h"
#include "controller.h"
#include "gdi.h"
#include "page_window.h"
#include "timer.h"

namespace quintel {

// The error report: the message in a box with the application's title, an error icon and OK.
// It returns when the player has closed it.
void ShowErrorReport(HWND owner, const std::wstring& message);

// What stands for a control of a kind that is a window; nothing for a frame.
#define QUINTEL_IF_WINDOW_Frame(...)
#define QUINTEL_IF_WINDOW_Text(...) __VA_ARGS__
#define QUINTEL_IF_WINDOW_Button(...) __VA_ARGS__
#define QUINTEL_IF_WINDOW_CheckBox(...) __VA_ARGS__

class TForm1 final : public FrontEnd {
public:
    using ShowReport = std::function<void(HWND owner, const std::wstring& message)>;

    TForm1(RandomSource& random, RecordService& record, CardPictures& pictures,
           ShowReport showReport = ShowErrorReport);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND Handle() const { return form_; }
    // Keys the window answers wherever the focus is, and the system's dialog keys (Tab, the
    // space bar, the Alt mnemonics); the message loop hands every message here first. True when
    // the message was handled.
    bool PreTranslate(MSG& message);
    // The exit code after a damaged face ended the program; 0 otherwise.
    int ExitCode() const { return exitCode_; }
    // At the end of the program, once the message loop has ended with code: gives the record's
    // steps their time, then ends the program with code when they are still not done.
    void FinishRecord(int code) { controller_.FinishRecord(code); }

    void ShowCardPicture(std::uint16_t left, std::uint16_t top, std::uint8_t n,
                         bool visible) override;
    void SetCaption(Caption label, std::string_view text) override;
    void SetEnabled(Control control, bool enabled) override;
    void SetVisible(Notice label, bool visible) override {
        ShowText(kNoticeControls[static_cast<std::size_t>(label)], visible);
    }
    bool IsChecked(int box) const override {
        return SendMessageW(ExchangeBox(box), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    void Uncheck(int box) override {
        SendMessageW(ExchangeBox(box), BM_SETCHECK, BST_UNCHECKED, 0);
    }

    std::optional<ControlId> Focused() const override;
    // None: the window itself, which then has the keys.
    void Focus(std::optional<ControlId> control) override {
        SetFocus(control ? Window(*control) : form_);
    }
    void Click(ControlId control) override;
    void StartTimer1(int intervalMs) override;
    void StopTimer1() override { Timer1.Stop(); }
    void OpenReport(const std::string& message) override;
    bool RulesOpen() const override { return Rules() != nullptr; }
    void OpenRules(int category) override;
    void CloseRules() override { rules_.reset(); }
    void MarkRules(int category) override;
    bool AnalysisOpen() const override { return Analysis() != nullptr; }
    void OpenAnalysis(const AnalysisText& text) override;
    void ShowAnalysis(const AnalysisText& text) override;
    void CloseAnalysis() override { analysis_.reset(); }
    void ScrollPage(SideWindow window, PageScroll request) override;
    void ShowText(ControlId text, bool shown) override {
        ShowWindow(Window(text), shown ? SW_SHOWNA : SW_HIDE);
    }
    void DescribeCard(int n, std::string_view description) override;
    void DescribeBox(int box, std::string_view description) override;
    void ReadCardsInOrder(const std::array<int, kHandSize>& cards) override;
    void Post(RecordService::Call call) override;
    void EndProgram(int code) override;

    // Card picture n (1..52); null until the card is first shown.
    HWND Image(int n) const { return images_.Window(n); }
    UINT Dpi() const { return dpi_; }
    // The frames, drawn by the window, in its client pixels.
    RECT Frame(ControlId frame) const;
    // The rules window while it is open; null otherwise.
    PageWindow* Rules() const;
    // The analysis window while it is open; null otherwise.
    PageWindow* Analysis() const;

    // The controls that are windows, under their designer names; the window owns them. The
    // frames are none: the window draws them.
#define QUINTEL_MEMBER(name, kind) QUINTEL_IF_WINDOW_##kind(HWND name;)
    QUINTEL_CONTROLS(QUINTEL_MEMBER)
#undef QUINTEL_MEMBER
    TTimer Timer1;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    LRESULT Answer(UINT message, WPARAM w, LPARAM l);
    void Button1Click();
    void Button2Click();
    void Timer1Timer();
    HWND Window(ControlId id) const { return controls_[static_cast<std::size_t>(id)]; }
    HWND ExchangeBox(int box) const { return Window(kExchangeBoxes[box - 1]); }
    // The hand slot under a point of the client area; 0 for none.
    int SlotUnder(LPARAM point) const;
    void Paint();
    SIZE FormSize() const;
    void Layout();
    void LoadPictures();
    void PlaceBeside(PageWindow& page, const PageWindow* other) const;

    ShowReport showReport_;
    HWND form_ = nullptr;
    UINT dpi_ = 96;
    Gdi<HFONT> font_;
    std::array<HWND, kControlCount> controls_{};  // null for the frames
    CardWindows images_;
    std::unique_ptr<PageWindow> rules_;
    std::unique_ptr<PageWindow> analysis_;
    int exitCode_ = 0;
    // Last: the record's thread ends, and stops posting to the window, before anything else goes.
    Controller controller_;
};

}  // namespace quintel
