// SPDX-License-Identifier: MIT
// Where a window of the game's goes beside the main window, by the one rule of the layout.
#pragma once

#include <windows.h>

namespace quintel {

// Moves and sizes `window`, whose client area is `width` x `height` in a frame of `style` and
// `exStyle`, beside `beside` (screen pixels) on the owner's monitor: to its right, or below
// it, or where there is most room, and never over it; cut to the room there, with a scroll bar
// in each direction cut.
void PlaceWindowBeside(HWND window, HWND owner, DWORD style, DWORD exStyle, int width, int height,
                       const RECT& beside);

// Scrolls the children of a window placed by PlaceWindowBeside by its scroll bars and the mouse
// wheel; true when `message` is one of theirs, which its procedure then answers with 0.
bool Scrolled(HWND window, UINT message, WPARAM w);

// The frame of `window`, with that of `other` when it is open: a window opened beside the game
// goes beside both.
RECT FramesOf(HWND window, HWND other);

}  // namespace quintel
