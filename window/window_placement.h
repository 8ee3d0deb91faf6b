// SPDX-License-Identifier: MIT
// Where the windows go on the screen, the same rule for every front end: the main window, and
// the windows beside it.
#pragma once

#include "layout.h"

namespace quintel {

// Where the main window goes, at `window` (its outer bounds at the layout's place, in the
// screen's pixels) on `screen`, the screen's free area: where it stands when it fits there, else
// moved just enough to fit; one larger than the screen in a direction keeps its top or left
// edge, and with it the title bar, on the screen.
Bounds OnScreen(const Bounds& window, const Bounds& screen);

// Where the rules window of outer size `width` x `height` goes beside `main`, the main window's
// outer bounds, on `screen`, the screen's free area, all in the screen's pixels: to the right of
// the main window, or below it where there is no room there, else on the side where most of it
// can be seen, never over the main window, `gap` pixels from it (kRulesGap in the layout's pixels);
// at the screen's top-left corner where no side has any room. The size is cut to the room on that
// side; a front end scrolls what does not fit.
Bounds BesideMainWindow(const Bounds& main, int width, int height, const Bounds& screen, int gap);
// The same for a window that scrolls what the room cuts: a cut in one direction brings a scroll
// bar that takes room from the other, so the window is grown by the vertical bar's `barWidth`,
// or by the horizontal one's `barHeight`, where the room lets it, and its page is cut only in
// the direction that the room cuts it.
Bounds ScrolledBesideMainWindow(const Bounds& main, int width, int height, const Bounds& screen,
                                int gap, int barWidth, int barHeight);

// The windows beside the game stand beside the main window, this far from it.
inline constexpr int kRulesGap = 8;

}  // namespace quintel
