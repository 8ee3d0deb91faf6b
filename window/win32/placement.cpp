// SPDX-License-Identifier: MIT
// The page and the placement beside the main window in Win32's terms: frames, the monitor's work
// area, and the scroll bars, keys and wheel of what the room cuts.
#include "placement.h"

#include <algorithm>
#include <tuple>

#include "dpi.h"
#include "fonts.h"
#include "layout.h"
#include "page.h"
#include "window_placement.h"

namespace quintel {

namespace {

// The class of the scrolling child that holds the texts; PageProcedure answers its messages.
constexpr wchar_t kPageClass[] = L"QuintelPage";
// In 96-dpi pixels; Scaled turns them into the window's pixels before use.
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
// Where the page keeps its line step, in the window's pixels.
constexpr wchar_t kStepProperty[] = L"QuintelLineStep";

// Moves the page along `bar` to `at`, kept in view.
void ScrollTo(HWND page, int bar, int at) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    if (!GetScrollInfo(page, bar, &info)) return;
    // The highest position shows the page's end: with nMin 0, nMax 499 and nPage 200 it is 300.
    // The std::max keeps the bound at nMin when the view is larger than the page.
    at = std::clamp(at, info.nMin,
                    std::max(info.nMin, info.nMax - static_cast<int>(info.nPage) + 1));
    if (at == info.nPos) return;
    // Positive when moving back toward the start, so the content and its child windows shift down
    // or right by that many pixels.
    const int by = info.nPos - at;
    info.fMask = SIF_POS;
    info.nPos = at;
    SetScrollInfo(page, bar, &info, TRUE);
    ScrollWindowEx(page, bar == SB_HORZ ? by : 0, bar == SB_VERT ? by : 0, nullptr, nullptr,
                   nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
}

int Step(HWND page) {
    // The step lives in a window property; before SetLineStep the property is absent, so the step
    // is 0 and line and wheel scrolls do not move.
    return static_cast<int>(reinterpret_cast<INT_PTR>(GetPropW(page, kStepProperty)));
}

// Scrolls the page by its bar's request `request` (SB_LINEUP .. SB_BOTTOM) or, for
// WM_MOUSEWHEEL, by the wheel's turn: three lines a notch.
void Scroll(HWND page, UINT message, WPARAM w) {
    const int bar = message == WM_HSCROLL ? SB_HORZ : SB_VERT;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    if (!GetScrollInfo(page, bar, &info)) return;
    if (message == WM_MOUSEWHEEL) {
        // Always the vertical bar here. One notch forward (delta 120) with step 20 moves to nPos -
        // 60; a backward notch moves the other way.
        return ScrollTo(page, bar,
                        info.nPos - GET_WHEEL_DELTA_WPARAM(w) * 3 * Step(page) / WHEEL_DELTA);
    }
    switch (LOWORD(w)) {
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            // Dragging the thumb uses nTrackPos, which the SIF_ALL read above fills.
            return ScrollTo(page, bar, info.nTrackPos);
        case SB_LINEUP:
            // Line requests name their own direction, so ScrollPage finds the bar from the request
            // alone.
            return ScrollPage(page, bar == SB_HORZ ? PageScroll::LineLeft : PageScroll::LineUp);
        case SB_LINEDOWN:
            return ScrollPage(page, bar == SB_HORZ ? PageScroll::LineRight : PageScroll::LineDown);
        case SB_PAGEUP:
            // Page, top and end requests pass the bar, so the horizontal bar's requests move the
            // page sideways.
            return ScrollPage(page, PageScroll::PageUp, bar);
        case SB_PAGEDOWN:
            return ScrollPage(page, PageScroll::PageDown, bar);
        case SB_TOP:
            return ScrollPage(page, PageScroll::Top, bar);
        case SB_BOTTOM:
            return ScrollPage(page, PageScroll::End, bar);
        default:
            return;
    }
}

LRESULT CALLBACK PageProcedure(HWND page, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_VSCROLL:
        case WM_HSCROLL:
        case WM_MOUSEWHEEL:
            Scroll(page, message, w);
            return 0;
        // The arrows scroll the page, by the controller, rather than move the dialog's focus.
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS;
        case WM_LBUTTONDOWN:
            // A click gives the page the focus, so the arrow keys it asks for reach it.
            SetFocus(page);
            return 0;
        case WM_DRAWITEM:
        case WM_COMMAND:
            // The texts' owner-drawn rows and the button report to the page, their parent, and the
            // page forwards them to the window that draws the rows and closes on the button.
            return SendMessageW(GetParent(page), message, w, l);
        default:
            break;
    }
    return DefWindowProcW(page, message, w, l);
}

}  // namespace

void ScrollPage(HWND page, PageScroll request, int bar) {
    // With bar -1, Across picks the horizontal bar for sideways requests and the vertical bar for
    // all others.
    if (bar < 0) bar = Across(request) ? SB_HORZ : SB_VERT;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    if (!GetScrollInfo(page, bar, &info)) return;
    ScrollTo(page, bar,
             Scrolled(request, info.nPos, static_cast<int>(info.nPage), info.nMax + 1, Step(page)));
}

void SetLineStep(HWND page, int step) {
    SetPropW(page, kStepProperty, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(step)));
}

void RegisterBesideClass(const wchar_t* name, WNDPROC procedure) {
    WNDCLASSEXW kind{};
    kind.cbSize = sizeof kind;
    kind.lpfnWndProc = procedure;
    kind.hInstance = GetModuleHandleW(nullptr);
    kind.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    kind.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    kind.lpszClassName = name;
    RegisterClassExW(&kind);  // fails harmlessly when an earlier window registered it
}

ScrolledPage CreateScrolledPage(HWND window, const std::wstring& close, HFONT font, UINT dpi,
                                int margin) {
    RegisterBesideClass(kPageClass, PageProcedure);
    HINSTANCE program = GetModuleHandleW(nullptr);
    ScrolledPage parts;
    parts.margin = margin;
    parts.page = CreateWindowExW(0, kPageClass, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 0, 0,
                                 window, nullptr, program, nullptr);
    // The button is at least its scaled default width, or wider when its caption plus a margin on
    // each side needs more.
    const int width =
        std::max<int>(Scaled(kButtonWidth, dpi), TextWidth(font, close) + 2 * parts.margin);
    parts.close = CreateWindowExW(
        0, L"BUTTON", close.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 0,
        width, Scaled(kButtonHeight, dpi), window,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)), program, nullptr);
    // FALSE: the font is set without an immediate redraw.
    SendMessageW(parts.close, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return parts;
}

void PlaceWindowBeside(HWND window, const ScrolledPage& parts, HWND owner, DWORD style,
                       DWORD exStyle, int width, int height, const RECT& main, const RECT* other) {
    RECT button{};
    GetWindowRect(parts.close, &button);
    const SIZE buttonSize{button.right - button.left, button.bottom - button.top};
    // The strip holds the button plus one margin of space beneath the page.
    const int strip = buttonSize.cy + parts.margin;  // below the page
    // The client area is at least wide enough for the button and its margins; AdjustWindowRectEx
    // then grows it to the frame's outer size.
    RECT frame{0, 0, std::max<int>(width, buttonSize.cx + 2 * parts.margin), height + strip};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    // The work area of the monitor nearest the owner, which leaves out the taskbar.
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor);
    const auto bounds = [](const RECT& r) {
        return Bounds{r.left, r.top, r.right - r.left, r.bottom - r.top};
    };
    const SIZE bars{GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL)};
    const Bounds beside = other != nullptr ? bounds(*other) : Bounds{};
    const Bounds placed =
        BesideTheGame(bounds(main), other != nullptr ? &beside : nullptr, frame.right - frame.left,
                      frame.bottom - frame.top, bounds(monitor.rcWork),
                      Scaled(kRulesGap, WindowDpi(owner)), bars.cx, bars.cy);
    SetWindowPos(window, nullptr, placed.left, placed.top, placed.width, placed.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client{};
    GetClientRect(window, &client);
    // The page takes the client height above the strip, or 0 when the window is shorter than the
    // strip.
    const int below = std::max<LONG>(client.bottom - strip, 0);
    SetWindowPos(parts.page, nullptr, 0, 0, client.right, below, SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(parts.close, nullptr, client.right - parts.margin - buttonSize.cx, below, 0, 0,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);

    // A bar in each direction where the page's room, less the other bar, is smaller than the
    // page; its range the page, its thumb the part in view.
    RECT room{0, 0, client.right, below};
    // Each bar narrows the room for the other: with room 300 x 400, page 290 x 600 and bars 17
    // wide, the vertical bar is needed, which leaves 283 < 290, so the horizontal bar is needed
    // too.
    bool vertical = room.bottom < height;
    bool horizontal = room.right < width;
    horizontal = horizontal || (vertical && room.right - bars.cx < width);
    vertical = vertical || (horizontal && room.bottom - bars.cy < height);
    ShowScrollBar(parts.page, SB_VERT, vertical);
    ShowScrollBar(parts.page, SB_HORZ, horizontal);
    // The page's client area is read again because the shown bars make it smaller.
    GetClientRect(parts.page, &room);
    for (const auto& [bar, page, seen] :
         {std::tuple{SB_VERT, height, room.bottom}, std::tuple{SB_HORZ, width, room.right}}) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        // The range runs from 0 to the page's length less one, and the thumb is the part in view.
        // SIF_POS with nPos 0 sets the bar to its start.
        info.nMax = page - 1;
        info.nPage = static_cast<UINT>(std::max<LONG>(seen, 0));
        SetScrollInfo(parts.page, bar, &info, FALSE);
    }
}

bool HandedToPage(const ScrolledPage& parts, UINT message, WPARAM w, LPARAM l) {
    if (parts.page == nullptr) return false;  // not made yet
    switch (message) {
        case WM_SETFOCUS:
            // The window's focus passes to the page, so the keys reach the page and not the frame.
            SetFocus(parts.page);
            return true;
        case WM_MOUSEWHEEL:
            // Wheel turns over any part of the window, the button included, scroll the page.
            SendMessageW(parts.page, message, w, l);
            return true;
        default:
            return false;
    }
}

}  // namespace quintel
