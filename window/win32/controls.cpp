// SPDX-License-Identifier: MIT
// The description's controls as Win32 child windows.
#include "controls.h"

#include <string>

#include "accessible_name.h"
#include "box_look.h"
#include "dpi.h"
#include "fonts.h"
#include "wide_text.h"

namespace quintel {

// Text becomes a STATIC window and buttons and boxes become BUTTON windows. `initially` means
// "visible" for a text and "enabled" for a button or box, so a button or box is always visible.
HWND CreateControl(HWND parent, const ControlDescription& entry, int id, const RECT& place) {
    const wchar_t* kind = L"STATIC";
    DWORD style = WS_CHILD;
    switch (entry.kind) {
        case Kind::Frame:
            // No window is made, so the caller gets null and must skip this slot when it sets
            // fonts or places controls.
            return nullptr;
        case Kind::Text:
            // SS_NOPREFIX shows an ampersand in the caption as itself instead of underlining the
            // next letter.
            style |= SS_LEFT | SS_NOPREFIX | (entry.initially ? WS_VISIBLE : 0);
            break;
        case Kind::Button:
            kind = L"BUTTON";
            style |= BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE | (entry.initially ? 0 : WS_DISABLED);
            break;
        case Kind::CheckBox:
            kind = L"BUTTON";
            style |=
                BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE | (entry.initially ? 0 : WS_DISABLED);
            break;
    }
    // The id travels as the menu handle of a child window, and is what GetDlgCtrlID and the
    // parent's WM_COMMAND and WM_DRAWITEM report.
    HWND control = CreateWindowExW(0, kind, Wide(entry.text).c_str(), style, place.left, place.top,
                                   place.right - place.left, place.bottom - place.top, parent,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                   GetModuleHandleW(nullptr), nullptr);
    // The name is set only when the description gives one; otherwise a screen reader reads the
    // caption.
    if (!entry.accessibleName.empty()) SetAccessibleName(control, Wide(entry.accessibleName));
    if (entry.kind == Kind::CheckBox) DrawAsBox(control);
    return control;
}

RECT ControlPlace(const ControlDescription& entry, std::wstring_view caption, HFONT font,
                  UINT dpi) {
    // Bounds are in the layout's 96-dpi pixels; at 144 dpi, a left of 20 becomes 30.
    RECT place = Scaled(entry.bounds, dpi);
    // Only the width follows the caption; the height stays the described one.
    if (entry.kind == Kind::Text) place.right = place.left + TextWidth(font, caption);
    return place;
}

void PlaceControl(HWND control, const ControlDescription& entry, HFONT font, UINT dpi) {
    const int length = GetWindowTextLengthW(control);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    // The count passed includes room for the terminating null after the `length` characters.
    GetWindowTextW(control, text.data(), length + 1);
    const RECT place = ControlPlace(entry, text, font, dpi);
    MoveWindow(control, place.left, place.top, place.right - place.left, place.bottom - place.top,
               TRUE);
    // Painted whole: a text control that grows paints only what it uncovers, and the caption
    // it painted at its old width would stay cut where the old width ended.
    InvalidateRect(control, nullptr, TRUE);
}

}  // namespace quintel
