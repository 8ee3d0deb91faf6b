// SPDX-License-Identifier: MIT
// The colours and the frame's outline.
#include "painting.h"

#include "dpi.h"

namespace quintel {

// Each channel is cast to BYTE before RGB packs it, so only its low eight bits are kept.
COLORREF Colour(Rgb rgb) {
    return RGB(static_cast<BYTE>(rgb.red), static_cast<BYTE>(rgb.green),
               static_cast<BYTE>(rgb.blue));
}

COLORREF MarkedColour() {
    const COLORREF selection = GetSysColor(COLOR_HIGHLIGHT);
    // Splits the system's selection colour into its channels, lets MarkColour derive the mark from
    // them, and packs the result again.
    return Colour(MarkColour({GetRValue(selection), GetGValue(selection), GetBValue(selection)}));
}

void DrawFrame(HDC dc, RECT rect, UINT dpi) {
    // Draws as many one-pixel sunken rings as Scaled(1, dpi) gives, each shrunk inside the one
    // before.
    for (int line = 0; line < Scaled(1, dpi); ++line) {
        DrawEdge(dc, &rect, BDR_SUNKENOUTER, BF_RECT);
        InflateRect(&rect, -1, -1);
    }
}

}  // namespace quintel
