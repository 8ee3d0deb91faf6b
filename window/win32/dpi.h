// SPDX-License-Identifier: MIT
// The screen's density, and the layout's lengths at it.
#pragma once

#include <windows.h>

#include "layout.h"

namespace quintel {

// The window's pixels per inch: its monitor's where the system scales per monitor, else the
// system's. 96 is the layout's own.
UINT WindowDpi(HWND window);
// A length of the layout, in pixels of a screen of this density.
inline int Scaled(int pixels, UINT dpi) { return MulDiv(pixels, static_cast<int>(dpi), 96); }
RECT Scaled(Bounds bounds, UINT dpi);

}  // namespace quintel
