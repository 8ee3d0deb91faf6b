// SPDX-License-Identifier: MIT
// The page and the placement beside the main window in Win32's terms: frames, the monitor's work
// area, and the scroll bars, keys and wheel of what the room cuts.
#include "placement.h"

#include <algorithm>
#include <tuple>

#include "dpi.h"
#include "fonts.h"
#include "layout.h"
#include "window_placement.h"

namespace quintel {

namespace {

constexpr wchar_t kPageClass[] = L"QuintelPage";
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
// A line of the page, in the layout's pixels: as far as Qt's scroll area steps.
constexpr int kLineStep = 20;

// Scrolls the page by its bar's request `request` (SB_LINEUP .. SB_BOTTOM) or, for
// WM_MOUSEWHEEL, by the wheel's turn.
void Scroll(HWND page, UINT message, WPARAM w) {
    const int bar = message == WM_HSCROLL ? SB_HORZ : SB_VERT;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    if (!GetScrollInfo(page, bar, &info)) return;
    const int line = Scaled(kLineStep, WindowDpi(page));
    const int seen = static_cast<int>(info.nPage);
    int at = info.nPos;
    if (message == WM_MOUSEWHEEL) {
        at -= GET_WHEEL_DELTA_WPARAM(w) * 3 * line / WHEEL_DELTA;
    } else {
        switch (LOWORD(w)) {
            case SB_LINEUP:
                at -= line;
                break;
            case SB_LINEDOWN:
                at += line;
                break;
            case SB_PAGEUP:
                at -= seen;
                break;
            case SB_PAGEDOWN:
                at += seen;
                break;
            case SB_THUMBTRACK:
            case SB_THUMBPOSITION:
                at = info.nTrackPos;
                break;
            case SB_TOP:
                at = info.nMin;
                break;
            case SB_BOTTOM:
                at = info.nMax;
                break;
            default:
                return;
        }
    }
    at = std::clamp(at, info.nMin, std::max(info.nMin, info.nMax - seen + 1));
    if (at == info.nPos) return;
    const int by = info.nPos - at;
    info.fMask = SIF_POS;
    info.nPos = at;
    SetScrollInfo(page, bar, &info, TRUE);
    ScrollWindowEx(page, bar == SB_HORZ ? by : 0, bar == SB_VERT ? by : 0, nullptr, nullptr,
                   nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
}

// The bar's request that a key of a scrolled page makes, as Qt's scroll area takes the arrows and
// Page Up and Down, and with Home and End as its scroll bars take them; false for any other key.
bool KeyScroll(WPARAM key, UINT& message, WORD& request) {
    message = WM_VSCROLL;
    switch (key) {
        case VK_UP:
            request = SB_LINEUP;
            return true;
        case VK_DOWN:
            request = SB_LINEDOWN;
            return true;
        case VK_PRIOR:
            request = SB_PAGEUP;
            return true;
        case VK_NEXT:
            request = SB_PAGEDOWN;
            return true;
        case VK_HOME:
            request = SB_TOP;
            return true;
        case VK_END:
            request = SB_BOTTOM;
            return true;
        case VK_LEFT:
            message = WM_HSCROLL;
            request = SB_LINEUP;
            return true;
        case VK_RIGHT:
            message = WM_HSCROLL;
            request = SB_LINEDOWN;
            return true;
        default:
            return false;
    }
}

LRESULT CALLBACK PageProcedure(HWND page, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_VSCROLL:
        case WM_HSCROLL:
        case WM_MOUSEWHEEL:
            Scroll(page, message, w);
            return 0;
        case WM_KEYDOWN: {
            UINT bar = 0;
            WORD request = 0;
            if (!KeyScroll(w, bar, request)) break;
            Scroll(page, bar, request);
            return 0;
        }
        // The arrows scroll the page rather than move the dialog's focus.
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS;
        case WM_LBUTTONDOWN:
            SetFocus(page);
            return 0;
        case WM_DRAWITEM:
        case WM_COMMAND:
            return SendMessageW(GetParent(page), message, w, l);
        default:
            break;
    }
    return DefWindowProcW(page, message, w, l);
}

}  // namespace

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
    parts.margin = Scaled(margin, dpi);
    parts.page = CreateWindowExW(0, kPageClass, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 0, 0,
                                 window, nullptr, program, nullptr);
    const int width =
        std::max<int>(Scaled(kButtonWidth, dpi), TextWidth(font, close) + 2 * parts.margin);
    parts.close = CreateWindowExW(
        0, L"BUTTON", close.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 0,
        width, Scaled(kButtonHeight, dpi), window,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)), program, nullptr);
    SendMessageW(parts.close, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return parts;
}

void PlaceWindowBeside(HWND window, const ScrolledPage& parts, HWND owner, DWORD style,
                       DWORD exStyle, int width, int height, const RECT& beside) {
    RECT button{};
    GetWindowRect(parts.close, &button);
    const SIZE buttonSize{button.right - button.left, button.bottom - button.top};
    const int strip = buttonSize.cy + parts.margin;  // below the page
    RECT frame{0, 0, std::max<int>(width, buttonSize.cx + 2 * parts.margin), height + strip};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor);
    const auto bounds = [](const RECT& r) {
        return Bounds{r.left, r.top, r.right - r.left, r.bottom - r.top};
    };
    const SIZE bars{GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL)};
    const Bounds placed = ScrolledBesideMainWindow(
        bounds(beside), frame.right - frame.left, frame.bottom - frame.top, bounds(monitor.rcWork),
        Scaled(kRulesGap, WindowDpi(owner)), bars.cx, bars.cy);
    SetWindowPos(window, nullptr, placed.left, placed.top, placed.width, placed.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client{};
    GetClientRect(window, &client);
    const int below = std::max<LONG>(client.bottom - strip, 0);
    SetWindowPos(parts.page, nullptr, 0, 0, client.right, below, SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(parts.close, nullptr, client.right - parts.margin - buttonSize.cx, below, 0, 0,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);

    // A bar in each direction where the page's room, less the other bar, is smaller than the
    // page; its range the page, its thumb the part in view.
    RECT room{0, 0, client.right, below};
    bool vertical = room.bottom < height;
    bool horizontal = room.right < width;
    horizontal = horizontal || (vertical && room.right - bars.cx < width);
    vertical = vertical || (horizontal && room.bottom - bars.cy < height);
    ShowScrollBar(parts.page, SB_VERT, vertical);
    ShowScrollBar(parts.page, SB_HORZ, horizontal);
    GetClientRect(parts.page, &room);
    for (const auto& [bar, page, seen] :
         {std::tuple{SB_VERT, height, room.bottom}, std::tuple{SB_HORZ, width, room.right}}) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMax = page - 1;
        info.nPage = static_cast<UINT>(std::max<LONG>(seen, 0));
        SetScrollInfo(parts.page, bar, &info, FALSE);
    }
}

bool HandedToPage(const ScrolledPage& parts, UINT message, WPARAM w, LPARAM l) {
    if (parts.page == nullptr) return false;  // not made yet
    switch (message) {
        case WM_SETFOCUS:
            SetFocus(parts.page);
            return true;
        case WM_MOUSEWHEEL:
            SendMessageW(parts.page, message, w, l);
            return true;
        default:
            return false;
    }
}

RECT FramesOf(HWND window, HWND other) {
    RECT frame{};
    GetWindowRect(window, &frame);
    if (other == nullptr || !IsWindow(other) || !IsWindowVisible(other)) return frame;
    RECT second{};
    GetWindowRect(other, &second);
    RECT both;
    UnionRect(&both, &frame, &second);
    return both;
}

BesideWindow::~BesideWindow() { Close(); }

void BesideWindow::Close() {
    if (IsWindow(window_)) DestroyWindow(window_);
}

bool BesideWindow::PreTranslate(MSG& message) {
    return IsDialogMessageW(window_, &message) != FALSE;
}

LRESULT CALLBACK BesideWindow::Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        SetWindowLongPtrW(
            window, GWLP_USERDATA,
            reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams));
    }
    auto* beside = reinterpret_cast<BesideWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (beside != nullptr && HandedToPage(beside->parts_, message, w, l)) return 0;
    switch (message) {
        case WM_COMMAND:
            if (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL) beside->Close();
            return 0;
        case WM_CLOSE:
            beside->Close();
            return 0;
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(l);
            const std::size_t index = item.CtlID - kFirstLineId;
            if (index < beside->lines_.size()) DrawCellLine(beside->lines_[index], item);
            return TRUE;
        }
        default:
            return DefWindowProcW(window, message, w, l);
    }
}

}  // namespace quintel
