// SPDX-License-Identifier: MIT
// The Win32 keys by the codes the window's description names them with.
#pragma once

#include <windows.h>

namespace quintel {

// The keys by the codes of CommandForKey (keys.h): the digits of the main row and of the keypad,
// Return and the keypad's Enter (both VK_RETURN), H, F1, F2, F3, Esc and the page keys; 0 for
// the others.
// Modified: Ctrl, Alt or Shift is held.
char32_t KeyCode(WPARAM key);
bool Modified();

}  // namespace quintel
