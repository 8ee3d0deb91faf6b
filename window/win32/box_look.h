// SPDX-License-Identifier: MIT
// The exchange boxes drawn alike on every system, whatever its theme draws.
#pragma once

#include <windows.h>

namespace quintel {

// Every paint of the check box `box` from now on is the window's own: white in a dark outline
// while it can be ticked, flat in a faint one while not, a ring with the focus, and its tick.
void DrawAsBox(HWND box);

}  // namespace quintel
