// SPDX-License-Identifier: MIT
// Driving the Win32 window as a player would, through its own message loop: keys, clicks,
// waiting for what they bring, and what a control shows.
#pragma once

#include <gtest/gtest.h>
#include <oleacc.h>
#include <windows.h>
// After windows.h.
#include <commctrl.h>
#include <wrl/client.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "card_pictures.h"
#include "dpi.h"
#include "draws.h"
#include "fakes.h"
#include "gdi.h"
#include "main_window.h"
#include "wide_text.h"

namespace quintel::testkit {

// The window with a store and draws of its own, shown as the program shows it.
struct ShownWindow {
    ShownWindow() : form(random, record, pictures) {
        ShowWindow(form.Handle(), SW_SHOWNORMAL);
        UpdateWindow(form.Handle());
    }
    ScriptedRandom random{kZeros};
    MemoryRecord store;
    InlineRecordService record{store};
    CardPictures pictures;
    TForm1 form;
};

// Hands every waiting message to the window as the program's loop does.
inline void Pump(TForm1& form) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) continue;  // a closed window's; the test goes on
        if (form.PreTranslate(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Runs the loop until done() holds or the time is up; returns done().
inline bool PumpUntil(TForm1& form, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        Pump(form);
    }
    return true;
}

inline std::string Text(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    GetWindowTextW(window, text.data(), length + 1);
    return ToUtf8(text);
}

// What a screen reader reads as the control's name, or its description.
inline std::string Accessible(HWND control,
                              HRESULT (STDMETHODCALLTYPE IAccessible::*text)(VARIANT, BSTR*)) {
    Microsoft::WRL::ComPtr<IAccessible> object;
    // Not IID_IAccessible: 64-bit mingw-w64's oleacc import library has it as a function.
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                          IID_PPV_ARGS(&object)))) {
        return "(none)";
    }
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR said = nullptr;
    if (FAILED((object.Get()->*text)(self, &said))) return "(none)";
    const std::string spoken = said != nullptr ? ToUtf8(said) : "";
    SysFreeString(said);
    return spoken;
}
inline std::string AccessibleName(HWND control) {
    return Accessible(control, &IAccessible::get_accName);
}
inline std::string AccessibleDescription(HWND control) {
    return Accessible(control, &IAccessible::get_accDescription);
}

// What a screen reader meets walking the accessible children of a window, in their order: each
// child window's accessible object, as the window's own lists them; those out of view are passed
// over, the others read by their names.
inline std::vector<std::string> ChildrenMet(HWND window) {
    std::vector<std::string> met;
    Microsoft::WRL::ComPtr<IAccessible> object;
    LONG count = 0;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                          IID_PPV_ARGS(&object))) ||
        FAILED(object->get_accChildCount(&count)) || count <= 0) {
        return met;
    }
    std::vector<VARIANT> children(static_cast<std::size_t>(count));
    LONG obtained = 0;
    if (FAILED(AccessibleChildren(object.Get(), 0, count, children.data(), &obtained))) return met;
    for (LONG i = 0; i < obtained; ++i) {
        VARIANT& child = children[static_cast<std::size_t>(i)];
        Microsoft::WRL::ComPtr<IAccessible> accessible;
        HWND control = nullptr;
        if (child.vt == VT_DISPATCH && child.pdispVal != nullptr &&
            SUCCEEDED(child.pdispVal->QueryInterface(IID_PPV_ARGS(&accessible))) &&
            SUCCEEDED(WindowFromAccessibleObject(accessible.Get(), &control)) &&
            IsWindowVisible(control)) {
            met.push_back(Accessible(control, &IAccessible::get_accName));
        }
        VariantClear(&child);
    }
    return met;
}

// A control's place in the window's client area.
inline RECT Placed(HWND control) {
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// A key pressed and released where the focus is, through the window's loop.
inline void Key(TForm1& form, WPARAM key) {
    HWND target = GetFocus() != nullptr ? GetFocus() : form.Handle();
    for (const UINT what : {WM_KEYDOWN, WM_KEYUP}) {
        const LPARAM flags = what == WM_KEYUP ? (3 << 30) : 1;
        PostMessageW(target, what, key, flags);
    }
    Pump(form);
}

// A key held down: its press, `repeats` repeats of it, as the system marks them (bit 30: the key
// was down already), and its release.
inline void HeldKey(TForm1& form, WPARAM key, int repeats) {
    HWND target = GetFocus() != nullptr ? GetFocus() : form.Handle();
    PostMessageW(target, WM_KEYDOWN, key, 1);
    for (int repeat = 0; repeat < repeats; ++repeat) {
        PostMessageW(target, WM_KEYDOWN, key, 1 | (1 << 30));
    }
    PostMessageW(target, WM_KEYUP, key, 1 | (3 << 30));
    Pump(form);
}

// The controls that got the focus, in order: each is a focus event a screen reader speaks.
class FocusLog {
public:
    explicit FocusLog(const std::vector<HWND>& controls) : controls_(controls) {
        for (HWND control : controls_)
            SetWindowSubclass(control, Note, kId, reinterpret_cast<DWORD_PTR>(this));
    }
    ~FocusLog() {
        for (HWND control : controls_) RemoveWindowSubclass(control, Note, kId);
    }
    FocusLog(const FocusLog&) = delete;
    FocusLog& operator=(const FocusLog&) = delete;
    std::vector<HWND> Taken() {
        std::vector<HWND> taken;
        taken.swap(taken_);
        return taken;
    }

private:
    static constexpr UINT_PTR kId = 7;
    static LRESULT CALLBACK Note(HWND control, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                 DWORD_PTR self) {
        if (message == WM_SETFOCUS) reinterpret_cast<FocusLog*>(self)->taken_.push_back(control);
        return DefSubclassProc(control, message, w, l);
    }
    std::vector<HWND> controls_;
    std::vector<HWND> taken_;
};

// Alt with a letter, as the system sends it.
inline void AltKey(TForm1& form, wchar_t letter) {
    HWND target = GetFocus() != nullptr ? GetFocus() : form.Handle();
    PostMessageW(target, WM_SYSCHAR, letter, 1 << 29);
    Pump(form);
}

// A left click at a point of the window's client area, in the layout's pixels.
inline void ClickAt(TForm1& form, int x, int y, UINT down = WM_LBUTTONDOWN,
                    UINT up = WM_LBUTTONUP) {
    const LPARAM at = MAKELPARAM(Scaled(x, form.Dpi()), Scaled(y, form.Dpi()));
    SendMessageW(form.Handle(), down, MK_LBUTTON, at);
    SendMessageW(form.Handle(), up, 0, at);
    Pump(form);
}

inline void Click(TForm1& form, HWND control) {
    SendMessageW(control, BM_CLICK, 0, 0);
    Pump(form);
}

// What the screen shows of a window's client area, as 0xRRGGBB by row.
struct Grab {
    int width = 0;
    int height = 0;
    std::vector<DWORD> pixels;
    DWORD At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y * width + x)] & 0xFFFFFF;
    }
};

// The 32-bit pixels of a bitmap, top row first, as 0xRRGGBB.
inline Grab Pixels(HBITMAP bitmap, int width, int height) {
    Grab grab{width, height, std::vector<DWORD>(static_cast<std::size_t>(width * height))};
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, bitmap, 0, static_cast<UINT>(height), grab.pixels.data(), &info,
              DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    for (DWORD& pixel : grab.pixels) pixel &= 0xFFFFFF;
    return grab;
}

inline Grab GrabClient(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    HDC screen = GetDC(nullptr);
    HDC copy = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    const HGDIOBJ old = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, client.right, client.bottom, screen, origin.x, origin.y, SRCCOPY);
    SelectObject(copy, old);
    DeleteDC(copy);
    ReleaseDC(nullptr, screen);
    Grab grab = Pixels(bitmap, client.right, client.bottom);
    DeleteObject(bitmap);
    return grab;
}

inline DWORD Rgb(COLORREF color) {
    return (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
}

// The dealt cards in the frames of hand slots 1..5, each drawn at `scale`: inside its outline the
// frame shows the card pixel for pixel, the outline is drawn over the card's edge, and the
// picture control's spare column shows the window behind it.
inline void ExpectFramesShowTheCards(TForm1& form, const std::vector<int>& cards, int scale) {
    Pump(form);
    UpdateWindow(form.Handle());
    const Grab shot = GrabClient(form.Handle());
    for (int k = 1; k <= static_cast<int>(cards.size()); ++k) {
        const Gdi<HBITMAP> card =
            DecodeCardFace(cards[k - 1], scale, EmbeddedFace(cards[k - 1], scale));
        const Grab face = Pixels(card.get(), 71 * scale, 96 * scale);
        const int left = (24 + 96 * (k - 1)) * scale;
        const int top = 8 * scale;
        int differ = 0;
        for (int y = scale; y < (96 - 1) * scale; ++y) {
            for (int x = scale; x < (71 - 1) * scale; ++x) {
                if (shot.At(left + x, top + y) != face.At(x, y)) ++differ;
            }
        }
        EXPECT_EQ(differ, 0) << "slot " << k;
        EXPECT_EQ(shot.At(left, top), Rgb(GetSysColor(COLOR_BTNSHADOW))) << "slot " << k;
        EXPECT_EQ(shot.At(left + 72 * scale, top + 50 * scale), Rgb(GetSysColor(COLOR_BTNFACE)))
            << "slot " << k;
    }
}

// The hand category whose row of the rules' pay table is marked; -1 for none.
inline int MarkedCategory(const PageWindow& rules) {
    for (std::size_t row = 1; row <= 9; ++row) {
        if (rules.Row(row).marked) return static_cast<int>(row) - 1;
    }
    return -1;
}

inline bool Checked(HWND box) { return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }

}  // namespace quintel::testkit
