// SPDX-License-Identifier: MIT
// The main window's 52 card pictures as child windows over its frames: each made when its card
// is first shown, placed in the layout's pixels at the window's density, and drawn at its own
// size with the outline of every frame it lies under.
#pragma once

#include <windows.h>

#include <array>

#include "card_pictures.h"
#include "card_places.h"
#include "game_state.h"
#include "gdi.h"

namespace quintel {

class CardWindows {
public:
    // The cards' windows have the ids firstId .. firstId + 51.
    CardWindows(CardPictures& pictures, int firstId) : pictures_(pictures), firstId_(firstId) {}

    // Card n's window (1..52); null until the card is first shown.
    HWND Window(int n) const { return images_[n - 1].window; }
    // Places card n at (left, top) of the layout in the window `form` and shows or hides it;
    // other n do nothing. A damaged face's error passes through, its card left as it was.
    void Show(HWND form, int n, int left, int top, bool visible, UINT dpi);
    // Every card at its place at a new density.
    void Place(UINT dpi);
    // Decodes the cards in view anew at the density's scale; a damaged face's error passes
    // through.
    void Load(UINT dpi);
    // Puts the windows of `cards` (0: none) below every other window of the form, in this order:
    // a screen reader meets a window's children from the top of their order down.
    void ReadInOrder(const std::array<int, kHandSize>& cards) const;
    // Draws a card's window; false when the item is no card's.
    bool Draw(const DRAWITEMSTRUCT& item, UINT dpi) const;

private:
    struct Picture {
        HWND window = nullptr;
        int left = kParkLeft;  // in the layout's pixels
        int top = kParkTop;
        Gdi<HBITMAP> bitmap;  // while it is in view
    };

    void Place(const Picture& picture, UINT dpi) const;

    CardPictures& pictures_;
    int firstId_;
    std::array<Picture, 52> images_;
};

}  // namespace quintel
