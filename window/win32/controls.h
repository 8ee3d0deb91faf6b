// SPDX-License-Identifier: MIT
// The kinds of control of the window's description as Win32 child windows, and their places.
#pragma once

#include <windows.h>

#include <string_view>

#include "layout.h"

namespace quintel {

// The child window of a text, a button or a box at `place` in the parent's client area, hidden
// or disabled as the description starts it, with the control's index as its id, named for
// screen readers as the description names it. Frames are no windows: the window draws them.
HWND CreateControl(HWND parent, const ControlDescription& entry, int id, const RECT& place);

// Where a control of the description stands at this density: a text keeps its left edge and
// takes the width of its caption in font.
RECT ControlPlace(const ControlDescription& entry, std::wstring_view caption, HFONT font, UINT dpi);
// Moves a control to its place for its caption as it stands, and paints it whole.
void PlaceControl(HWND control, const ControlDescription& entry, HFONT font, UINT dpi);

}  // namespace quintel
