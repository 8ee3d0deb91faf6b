// SPDX-License-Identifier: MIT
// The placement beside the main window in Win32's terms: frames, the monitor's work area, and
// the scroll bars of what the room cuts.
#include "placement.h"

#include <algorithm>
#include <tuple>

#include "controls.h"
#include "layout.h"

namespace quintel {

void PlaceWindowBeside(HWND window, HWND owner, DWORD style, DWORD exStyle, int width, int height,
                       const RECT& beside) {
    RECT frame{0, 0, width, height};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    const SIZE outer{frame.right - frame.left, frame.bottom - frame.top};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor);
    const auto bounds = [](const RECT& r) {
        return Bounds{r.left, r.top, r.right - r.left, r.bottom - r.top};
    };
    const SIZE bars{GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL)};
    const Bounds placed =
        ScrolledBesideMainWindow(bounds(beside), outer.cx, outer.cy, bounds(monitor.rcWork),
                                 Scaled(kRulesGap, WindowDpi(owner)), bars.cx, bars.cy);
    SetWindowPos(window, nullptr, placed.left, placed.top, placed.width, placed.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);

    // A bar in each direction where the client area, less the other bar, is smaller than the
    // page; its range the page, its thumb the part in view.
    RECT client{};
    GetClientRect(window, &client);
    bool vertical = client.bottom < height;
    bool horizontal = client.right < width;
    horizontal = horizontal || (vertical && client.right - bars.cx < width);
    vertical = vertical || (horizontal && client.bottom - bars.cy < height);
    ShowScrollBar(window, SB_VERT, vertical);
    ShowScrollBar(window, SB_HORZ, horizontal);
    GetClientRect(window, &client);
    for (const auto& [bar, page, seen] :
         {std::tuple{SB_VERT, height, client.bottom}, std::tuple{SB_HORZ, width, client.right}}) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMax = page - 1;
        info.nPage = static_cast<UINT>(std::max<LONG>(seen, 0));
        SetScrollInfo(window, bar, &info, FALSE);
    }
}

bool Scrolled(HWND window, UINT message, WPARAM w) {
    if (message != WM_VSCROLL && message != WM_HSCROLL && message != WM_MOUSEWHEEL) return false;
    const int bar = message == WM_HSCROLL ? SB_HORZ : SB_VERT;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    if (!GetScrollInfo(window, bar, &info)) return true;
    const int line = Scaled(kTextHeight + 3, WindowDpi(window));
    const int page = static_cast<int>(info.nPage);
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
                at -= page;
                break;
            case SB_PAGEDOWN:
                at += page;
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
                return true;
        }
    }
    at = std::clamp(at, info.nMin, std::max(info.nMin, info.nMax - page + 1));
    if (at == info.nPos) return true;
    const int by = info.nPos - at;
    info.fMask = SIF_POS;
    info.nPos = at;
    SetScrollInfo(window, bar, &info, TRUE);
    ScrollWindowEx(window, bar == SB_HORZ ? by : 0, bar == SB_VERT ? by : 0, nullptr, nullptr,
                   nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    return true;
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

}  // namespace quintel
