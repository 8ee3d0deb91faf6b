// SPDX-License-Identifier: MIT
// TForm1 on Win32, the program's one window: its controls, its three handlers, the window
// operations the game logic uses, and the mouse and keys that stand in for a click on a control.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "card_pictures.h"
#include "card_places.h"
#include "controls.h"
#include "game_state.h"
#include "game_window.h"
#include "random_source.h"
#include "record_store.h"
#include "record_worker.h"
#include "rules_window.h"

namespace quintel {

// The error report: the message in a box with the application's title, an error icon and OK.
// It returns when the player has closed it.
void ErrorReport(HWND owner, const std::wstring& message);

// A timer of the window: it ticks into the window's own message loop while it is active.
class TTimer {
public:
    TTimer(UINT_PTR id, int intervalMs) : id_(id), interval_(intervalMs) {}
    void Start(HWND window);
    void Stop();
    // A new interval restarts an active timer.
    void SetInterval(int intervalMs);
    bool Active() const { return window_ != nullptr; }
    int Interval() const { return interval_; }
    UINT_PTR Id() const { return id_; }

private:
    UINT_PTR id_;
    int interval_;
    HWND window_ = nullptr;  // while active
};

class TForm1 final : public GameWindow {
public:
    using Report = std::function<void(HWND owner, const std::wstring& message)>;

    TForm1(RandomSource& random, RecordStore& record, CardPictures& pictures,
           Report report = ErrorReport);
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
    void FinishRecord(int code) { record_.FinishOrExit(code); }

    void ShowCardPicture(std::uint16_t left, std::uint16_t top, std::uint8_t n,
                         bool visible) override;
    void SetCaption(Caption label, std::string_view text) override;
    void SetEnabled(Control control, bool enabled) override;
    void SetVisible(Notice label, bool visible) override;
    bool IsChecked(int box) const override;
    void Uncheck(int box) override;

    // Card picture n (1..52); null until the card is first shown.
    HWND Image(int n) const { return images_[n - 1].window; }
    UINT Dpi() const { return dpi_; }
    // The frames, drawn by the window, in its client pixels.
    RECT Frame(ControlId frame) const;
    // The rules window while it is open; null otherwise.
    const RulesWindow* Rules() const;

    // The controls that are windows, under their designer names; the window owns them.
    HWND Label1;
    HWND Label2;
    HWND Label3;
    HWND Label4;
    HWND Label5;
    HWND Label6;
    HWND Label7;
    HWND Label8;
    HWND Label9;
    HWND Label10;
    HWND Button1;
    HWND CheckBox1;
    HWND CheckBox2;
    HWND CheckBox3;
    HWND CheckBox4;
    HWND CheckBox5;
    HWND Button2;
    TTimer Timer1;

private:
    struct Picture {
        HWND window = nullptr;
        int left = kParkLeft;  // in the layout's pixels
        int top = kParkTop;
        Gdi<HBITMAP> bitmap;  // while it is in view
    };

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    LRESULT Answer(UINT message, WPARAM w, LPARAM l);
    void Button1Click();
    void Button2Click();
    void Timer1Timer();
    void Dispatch(void (TForm1::*handler)());
    void ShowReport(const std::wstring& message);
    void Post(RecordWorker::Call call);
    HWND Window(ControlId id) const { return controls_[static_cast<std::size_t>(id)]; }
    HWND ExchangeBox(int box) const { return Window(kExchangeBoxes[box - 1]); }
    void Toggle(int box);
    void Hint();
    void PressFocused();
    void ShowRules();
    void CloseRules();
    void NewGame();
    void Run(Command command, int box);
    int SlotAt(POINT point) const;
    void Paint();
    void DrawPicture(const DRAWITEMSTRUCT& item);
    SIZE FormSize() const;
    RECT Place(const ControlDescription& entry, std::wstring_view caption) const;
    void Layout();
    void PlaceControl(HWND control, const ControlDescription& entry);
    void PlacePicture(const Picture& picture);
    void LoadPictures();

    GameState state_;
    RandomSource& random_;
    CardPictures& pictures_;
    Report report_;
    HWND form_ = nullptr;
    UINT dpi_ = 96;
    Gdi<HFONT> font_;
    std::array<HWND, kControlCount> controls_{};  // null for the frames
    std::array<Picture, 52> images_;
    std::unique_ptr<RulesWindow> rules_;
    int pressedSlot_ = 0;                // the hand slot a mouse press began on; 0: none
    int settled_ = -1;                   // the category of the hand settled last; -1: none yet
    bool reporting_ = false;             // an error report is open
    std::vector<std::wstring> waiting_;  // reports that came while it was open, for after it
    std::wstring timerReport_;           // the first-tick failure last reported
    bool drawn_ = false;                 // the window's first frame is on the screen
    int exitCode_ = 0;
    // Last: its thread ends, and stops posting to the window, before anything else goes.
    RecordWorker record_;
};

}  // namespace quintel
