// SPDX-License-Identifier: MIT
// The placement beside the main window in Win32's terms: frames and the monitor's work area.
#include "placement.h"

#include "controls.h"
#include "layout.h"

namespace quintel {

void PlaceWindowBeside(HWND window, HWND owner, DWORD style, DWORD exStyle, int width, int height,
                       const RECT& beside) {
    RECT frame{0, 0, width, height};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor);
    const auto bounds = [](const RECT& r) {
        return Bounds{r.left, r.top, r.right - r.left, r.bottom - r.top};
    };
    const Bounds placed =
        BesideMainWindow(bounds(beside), frame.right - frame.left, frame.bottom - frame.top,
                         bounds(monitor.rcWork), Scaled(kRulesGap, WindowDpi(owner)));
    SetWindowPos(window, nullptr, placed.left, placed.top, placed.width, placed.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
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
