// SPDX-License-Identifier: MIT
// The card pictures' windows: made on first show, placed, drawn under the frames' outlines.
#include "card_windows.h"

#include <utility>

#include "card_texts.h"
#include "dpi.h"
#include "painting.h"
#include "wide_text.h"

namespace quintel {

void CardWindows::Show(HWND form, int n, int left, int top, bool visible, UINT dpi) {
    if (n < 1 || n > 52) return;
    Picture& picture = images_[n - 1];
    // A picture is decoded only while it is in view, and first: a damaged face leaves its card
    // as it was.
    Gdi<HBITMAP> face = visible ? pictures_.Picture(n, PictureScale(dpi)) : Gdi<HBITMAP>();
    picture.left = left;
    picture.top = top;
    if (picture.window == nullptr) {
        if (!visible) return;  // a card never shown has no picture to take off the table
        // Under every other control, where the description puts the pictures; named for a
        // screen reader by its card.
        picture.window = CreateWindowExW(
            0, L"STATIC", Wide(CardName(n)).c_str(), WS_CHILD | SS_OWNERDRAW, 0, 0, 0, 0, form,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(firstId_ + n - 1)),
            GetModuleHandleW(nullptr), nullptr);
        SetWindowPos(picture.window, HWND_BOTTOM, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    Place(picture, dpi);
    picture.bitmap = std::move(face);
    if (visible) InvalidateRect(picture.window, nullptr, FALSE);
    ShowWindow(picture.window, visible ? SW_SHOWNA : SW_HIDE);
}

void CardWindows::Place(UINT dpi) {
    for (const Picture& picture : images_) Place(picture, dpi);
}

void CardWindows::Place(const Picture& picture, UINT dpi) const {
    if (picture.window == nullptr) return;  // never shown yet
    MoveWindow(picture.window, Scaled(picture.left, dpi), Scaled(picture.top, dpi),
               Scaled(kImageWidth, dpi), Scaled(kImageHeight, dpi), TRUE);
}

void CardWindows::Load(UINT dpi) {
    const int scale = PictureScale(dpi);
    for (int n = 1; n <= 52; ++n) {
        Picture& picture = images_[n - 1];
        if (IsWindowVisible(picture.window)) {
            picture.bitmap = pictures_.Picture(n, scale);
            InvalidateRect(picture.window, nullptr, FALSE);
        }
    }
}

// The pictures lie under every control, and apart from each other: their order changes nothing
// that is drawn.
void CardWindows::ReadInOrder(const std::array<int, kHandSize>& cards) const {
    for (const int n : cards) {
        if (n == 0 || Window(n) == nullptr) continue;
        SetWindowPos(Window(n), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

// A picture at its own size at the control's top-left corner, the window's background in the
// rest, and over it the outline of every frame it lies under.
bool CardWindows::Draw(const DRAWITEMSTRUCT& item, UINT dpi) const {
    const int n = static_cast<int>(item.CtlID) - firstId_ + 1;
    if (n < 1 || n > 52) return false;
    const Picture& picture = images_[n - 1];
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
    if (picture.bitmap) {
        BITMAP size{};
        GetObjectW(picture.bitmap.get(), sizeof size, &size);
        HDC source = CreateCompatibleDC(item.hDC);
        const HGDIOBJ old = SelectObject(source, picture.bitmap.get());
        const int width = Scaled(kPictureWidth, dpi);
        const int height = Scaled(kPictureHeight, dpi);
        if (width == size.bmWidth && height == size.bmHeight) {
            BitBlt(item.hDC, 0, 0, width, height, source, 0, 0, SRCCOPY);
        } else {
            SetStretchBltMode(item.hDC, HALFTONE);
            StretchBlt(item.hDC, 0, 0, width, height, source, 0, 0, size.bmWidth, size.bmHeight,
                       SRCCOPY);
        }
        SelectObject(source, old);
        DeleteDC(source);
    }
    RECT placed;
    GetWindowRect(item.hwndItem, &placed);
    MapWindowPoints(nullptr, GetParent(item.hwndItem), reinterpret_cast<POINT*>(&placed), 2);
    for (const ControlDescription& entry : kControls) {
        if (entry.kind != Kind::Frame) continue;
        RECT frame = Scaled(entry.bounds, dpi);
        RECT overlap;
        if (!IntersectRect(&overlap, &frame, &placed)) continue;
        OffsetRect(&frame, -placed.left, -placed.top);
        DrawFrame(item.hDC, frame, dpi);
    }
    return true;
}

}  // namespace quintel
