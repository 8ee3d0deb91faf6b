// SPDX-License-Identifier: MIT
// A window of the game's beside the main window: its page, scrolled where the screen cuts it,
// over a button that closes it and stays in view, and its place by the one rule of the layout.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "gdi.h"
#include "keys.h"

namespace quintel {

// Registers the class `name` of such a window, or of its page, on the button face with the
// arrow cursor; once, however often it is asked.
void RegisterBesideClass(const wchar_t* name, WNDPROC procedure);

// The two parts of such a window's client area.
struct ScrolledPage {
    // Holds the window's texts, which are made its children, and scrolls them by its bars and
    // the mouse wheel, as ScrollPage scrolls it by the page keys. It passes its children's
    // WM_DRAWITEM to the window, and takes the focus before the button, as a scroll area does.
    HWND page = nullptr;
    // The default button, IDOK, below the page at the right, with this caption.
    HWND close = nullptr;
    int margin = 0;  // between the button and the window's edges, in the window's pixels
};
// `margin` in the window's pixels.
ScrolledPage CreateScrolledPage(HWND window, const std::wstring& close, HFONT font, UINT dpi,
                                int margin);

// Moves and sizes `window`, a frame of `style` and `exStyle` around `parts`, beside `main`, the
// owner's frame, and `other`, the other window beside it when that is open (screen pixels), on
// the owner's monitor by the one rule of every front end (BesideTheGame). The page, `width` x
// `height`, is cut where no place holds it whole, with a scroll bar in each direction cut; the
// button stays below it, a margin from the window's edges.
void PlaceWindowBeside(HWND window, const ScrolledPage& parts, HWND owner, DWORD style,
                       DWORD exStyle, int width, int height, const RECT& main, const RECT* other);

// For the window's procedure: hands the focus the window gets to the page, and the wheel turned
// over the window to the page; true when `message` was one of these, which it then answers with 0.
bool HandedToPage(const ScrolledPage& parts, UINT message, WPARAM w, LPARAM l);

// Scrolls the page, along `bar` (SB_HORZ, SB_VERT; -1: the request's own direction), by
// page.h's Scrolled with its line step.
void ScrollPage(HWND page, PageScroll request, int bar = -1);
void SetLineStep(HWND page, int step);

}  // namespace quintel
