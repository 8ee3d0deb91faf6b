// SPDX-License-Identifier: MIT
// The screen's density.
#include "dpi.h"

namespace quintel {

UINT WindowDpi(HWND window) {
    // Windows 10 and later only: looked up, so that the program starts on older systems too.
    using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowFn>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (getDpiForWindow != nullptr && window != nullptr) {
        if (const UINT dpi = getDpiForWindow(window); dpi != 0) return dpi;
    }
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

RECT Scaled(Bounds bounds, UINT dpi) {
    const int left = Scaled(bounds.left, dpi);
    const int top = Scaled(bounds.top, dpi);
    return {left, top, left + Scaled(bounds.width, dpi), top + Scaled(bounds.height, dpi)};
}

}  // namespace quintel
