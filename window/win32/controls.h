// SPDX-License-Identifier: MIT
// What the Win32 windows share: UTF-16 texts, the screen's density, the layout's font, and the
// kinds of control of the window's description as child windows.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "keys.h"
#include "layout.h"
#include "text_fit.h"

namespace quintel {

// The description's UTF-8 as the wide-character API takes it.
std::wstring Wide(std::string_view utf8);
std::string ToUtf8(std::wstring_view wide);

// The window's pixels per inch: its monitor's where the system scales per monitor, else the
// system's. 96 is the layout's own.
UINT WindowDpi(HWND window);
// A length of the layout, in pixels of a screen of this density.
inline int Scaled(int pixels, UINT dpi) { return MulDiv(pixels, static_cast<int>(dpi), 96); }
RECT Scaled(Bounds bounds, UINT dpi);

// A GDI object deleted with its owner.
struct GdiDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
template <typename Handle>
using Gdi = std::unique_ptr<std::remove_pointer_t<Handle>, GdiDeleter>;

// The window's font at this density: the first face of the list that the system has and in which
// every text fits its place, at the largest size at which it does (text_fit.h); bold for headings.
Gdi<HFONT> LayoutFont(UINT dpi, bool bold = false);

// Where a line of text in a font puts its marks: across, the cell its text control paints; down,
// its ink.
TextExtent Extent(HFONT font, std::wstring_view text);

// The room a push button's frame takes on each side of its caption, in the layout's pixels.
inline constexpr int kButtonMargin = 4;

COLORREF Colour(Rgb rgb);
// The focus ring's colour, and the marked row's (MarkColour).
COLORREF MarkedColour();

// The width of one line of text in a font, in pixels.
int TextWidth(HFONT font, std::wstring_view text);

// The child window of a text, a button or a box at `place` in the parent's client area, hidden
// or disabled as the description starts it, with the control's index as its id, named for
// screen readers as the description names it. Frames are no windows: the window draws them.
HWND CreateControl(HWND parent, const ControlDescription& entry, int id, const RECT& place);

// Where a control of the description stands at this density: a text keeps its left edge and
// takes the width of its caption in font.
RECT ControlPlace(const ControlDescription& entry, std::wstring_view caption, HFONT font, UINT dpi);
// Moves a control to its place for its caption as it stands, and paints it whole.
void PlaceControl(HWND control, const ControlDescription& entry, HFONT font, UINT dpi);

// The keys by the codes the window's description names them with (CommandForKey): the digits of
// the main row and of the keypad, Return and the keypad's Enter (both VK_RETURN), H, F1, F2, Esc;
// 0 for the others. Modified: Ctrl, Alt or Shift is held.
char32_t KeyCode(WPARAM key);
bool Modified();

// A sunken outline drawn into dc at rect, a pixel of the layout thick.
void DrawFrame(HDC dc, RECT rect, UINT dpi);

// A timer of the window: it ticks into the window's own message loop while it is active.
class TTimer {
public:
    TTimer(UINT_PTR id, int intervalMs) : id_(id), interval_(intervalMs) {}
    void Start(HWND window);
    void Stop();
    // A new interval restarts an active timer.
    void SetInterval(int intervalMs);
    bool Active() const { return window_ != nullptr; }
    int Interval() const { return interval_; }
    UINT_PTR Id() const { return id_; }

private:
    UINT_PTR id_;
    int interval_;
    HWND window_ = nullptr;  // while active
};

}  // namespace quintel
