// SPDX-License-Identifier: MIT
// The exchange boxes' own look.
#include "box_look.h"

#include <commctrl.h>

#include "dpi.h"
#include "gdi.h"
#include "painting.h"

namespace quintel {

namespace {

constexpr UINT_PTR kBoxLook = 2;

// A ring `width` pixels wide along the inside of `rect`.
void Ring(HDC dc, RECT rect, int width, COLORREF colour) {
    const Gdi<HBRUSH> brush(CreateSolidBrush(colour));
    for (int line = 0; line < width; ++line) {
        FrameRect(dc, &rect, brush.get());
        InflateRect(&rect, -1, -1);
    }
}

// The box drawn as on Linux, whatever the system's theme draws: an enabled box white in an
// outline that stands out from the button face at 4.4:1 (4.6:1 on Wine's), a disabled one flat,
// in a faint outline without its white (the theme draws both alike, at 2:1). A box without a
// caption has no text for the system's focus rectangle to go round: with the focus its outline is
// two pixels wide, in the selection colour darkened to five sevenths (MarkColour), more than 3:1
// (Wine's own selection colour gives 2.6:1).
void PaintBox(HWND box, HDC dc) {
    const UINT dpi = WindowDpi(box);
    RECT client{};
    GetClientRect(box, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    const int glyph = Scaled(13, dpi);
    const int top = (client.bottom - glyph) / 2;  // the box stands centred in its control
    RECT square{0, top, glyph, top + glyph};
    const bool enabled = IsWindowEnabled(box) != FALSE;
    FillRect(dc, &square, GetSysColorBrush(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
    if (GetFocus() == box) {
        Ring(dc, square, Scaled(2, dpi), MarkedColour());
    } else {
        Ring(dc, square, Scaled(1, dpi), Colour(enabled ? kBoxOutline : kDisabledBoxOutline));
    }
    if (SendMessageW(box, BM_GETCHECK, 0, 0) != BST_CHECKED) return;
    // The tick, as on Linux: down from the left, then up to the top right.
    InflateRect(&square, -Scaled(3, dpi), -Scaled(3, dpi));
    const int width = square.right - square.left;
    const int height = square.bottom - square.top;
    const POINT tick[] = {{square.left, square.top + height * 55 / 100},
                          {square.left + width * 38 / 100, square.bottom - 1},
                          {square.right - 1, square.top}};
    const Gdi<HPEN> pen(CreatePen(PS_SOLID, Scaled(2, dpi),
                                  GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT)));
    const HGDIOBJ old = SelectObject(dc, pen.get());
    Polyline(dc, tick, 3);
    SelectObject(dc, old);
}

// Every paint of the box is ours; whatever changes what it shows (a tick, the focus, being
// enabled, a press) has it painted anew once the system has taken the change in.
LRESULT CALLBACK BoxLook(HWND box, UINT message, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) {
    switch (message) {
        case WM_PAINT: {
            // The button's class paints through its parent's device context, clipped to what
            // the parent had to paint: the box's own context reaches all of it.
            PAINTSTRUCT paint;
            BeginPaint(box, &paint);
            EndPaint(box, &paint);
            HDC dc = GetDC(box);
            PaintBox(box, dc);
            ReleaseDC(box, dc);
            return 0;
        }
        case WM_ERASEBKGND:
            return 1;
        case WM_NCDESTROY:
            RemoveWindowSubclass(box, BoxLook, kBoxLook);
            break;
        default:
            break;
    }
    const LRESULT result = DefSubclassProc(box, message, w, l);
    switch (message) {
        case BM_SETCHECK:
        case BM_SETSTATE:
        case WM_ENABLE:
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_CAPTURECHANGED:
        case WM_UPDATEUISTATE:
            InvalidateRect(box, nullptr, FALSE);
            break;
        default:
            break;
    }
    return result;
}

}  // namespace

void DrawAsBox(HWND box) { SetWindowSubclass(box, BoxLook, kBoxLook, 0); }

}  // namespace quintel
