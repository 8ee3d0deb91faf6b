// SPDX-License-Identifier: MIT
// The layout's font at a screen's density, and what a line of text takes in a font.
#pragma once

#include <windows.h>

#include <string_view>

#include "gdi.h"
#include "text_fit.h"

namespace quintel {

// The window's font at this density: the first face of the list that the system has and in which
// every text fits its place, at the largest size at which it does (text_fit.h); bold for headings.
Gdi<HFONT> LayoutFont(UINT dpi, bool bold = false);

// Where a line of text in a font puts its marks: across, the cell its text control paints; down,
// its ink.
TextExtent Extent(HFONT font, std::wstring_view text);

// The room a push button's frame takes on each side of its caption, in the layout's pixels.
inline constexpr int kButtonMargin = 4;

// The width of one line of text in a font, in pixels.
int TextWidth(HFONT font, std::wstring_view text);

}  // namespace quintel
