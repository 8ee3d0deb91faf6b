// SPDX-License-Identifier: MIT
// A window of the game's beside the main window: its page, scrolled where the screen cuts it,
// over a button that closes it and stays in view, and its place by the one rule of the layout.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "cell_line.h"
#include "gdi.h"

namespace quintel {

// Registers the class `name` of such a window, or of its page, on the button face with the
// arrow cursor; once, however often it is asked.
void RegisterBesideClass(const wchar_t* name, WNDPROC procedure);

// The two parts of such a window's client area.
struct ScrolledPage {
    // Holds the window's texts, which are made its children, and scrolls them by its bars, the
    // mouse wheel and the keys of a scrolled page: the arrows by a line, Page Up and Page Down by
    // what is in view, Home and End to the top and the end. It passes its children's
    // WM_DRAWITEM to the window, and takes the focus before the button, as a scroll area does.
    HWND page = nullptr;
    // The default button, IDOK, below the page at the right, with this caption.
    HWND close = nullptr;
    int margin = 0;  // between the button and the window's edges, in the window's pixels
};
// `margin` in the layout's pixels.
ScrolledPage CreateScrolledPage(HWND window, const std::wstring& close, HFONT font, UINT dpi,
                                int margin);

// Moves and sizes `window`, a frame of `style` and `exStyle` around `parts`, beside `beside`
// (screen pixels) on the owner's monitor: to its right, or below it, or where there is most
// room, and never over it. The page, `width` x `height`, is cut to the room there, with a scroll
// bar in each direction cut; the button stays below it, a margin from the window's edges.
void PlaceWindowBeside(HWND window, const ScrolledPage& parts, HWND owner, DWORD style,
                       DWORD exStyle, int width, int height, const RECT& beside);

// For the window's procedure: hands the focus the window gets to the page, and the wheel turned
// over the window to the page; true when `message` was one of these, which it then answers with 0.
bool HandedToPage(const ScrolledPage& parts, UINT message, WPARAM w, LPARAM l);

// What such a window is made of, and its procedure: its button and Esc close it, its lines are
// drawn by their owner. A window made with this class's Procedure passes the BesideWindow as
// its creation parameter.
class BesideWindow {
public:
    BesideWindow(const BesideWindow&) = delete;
    BesideWindow& operator=(const BesideWindow&) = delete;

    HWND Handle() const { return window_; }
    // The part that holds the texts and scrolls, and the button below it.
    const ScrolledPage& Parts() const { return parts_; }
    // The dialog keys; true when the message was handled. The keys that close the window are
    // the controller's.
    bool PreTranslate(MSG& message);

protected:
    BesideWindow() = default;
    ~BesideWindow();
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    void Close();

    HWND window_ = nullptr;
    Gdi<HFONT> font_;
    Gdi<HFONT> bold_;
    ScrolledPage parts_;
    std::vector<CellLine> lines_;  // drawn by their owner, by their index from kFirstLineId
    static constexpr int kFirstLineId = 100;  // below it the dialog's own ids
};

// The frame of `window`, with that of `other` when it is open: a window opened beside the game
// goes beside both.
RECT FramesOf(HWND window, HWND other);

}  // namespace quintel
