// SPDX-License-Identifier: MIT
// What the Win32 windows draw themselves: the layout's colours, and the sunken outline of a frame.
#pragma once

#include <windows.h>

#include "layout.h"

namespace quintel {

COLORREF Colour(Rgb rgb);
// The focus ring's colour, and the marked row's (MarkColour).
COLORREF MarkedColour();

// A sunken outline drawn into dc at rect, a pixel of the layout thick.
void DrawFrame(HDC dc, RECT rect, UINT dpi);

}  // namespace quintel
