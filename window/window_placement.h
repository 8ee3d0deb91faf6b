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
// can be seen, cut in one direction rather than in both, never over the main window, `gap` pixels
// from it (kRulesGap in the layout's pixels); at the screen's top-left corner where no side has any
// room. The size is cut to the room on that side; a front end scrolls what does not fit.
Bounds BesideMainWindow(const Bounds& main, int width, int height, const Bounds& screen, int gap);
// The same for a window that scrolls what the room cuts: a cut in one direction brings a scroll
// bar that takes room from the other, so the window is grown by the vertical bar's `barWidth`,
// or by the horizontal one's `barHeight`, where the room lets it, and its page is cut only in
// the direction that the room cuts it.
Bounds ScrolledBesideMainWindow(const Bounds& main, int width, int height, const Bounds& screen,
                                int gap, int barWidth, int barHeight);

// Where a window beside the game of outer size `width` x `height` goes, `main` the main window's
// outer bounds, `other` the other window's beside it when that is open, `screen` the screen's
// free area, all in the screen's pixels, `gap` pixels from each: where it shows whole, tried in
// this order: to the right of the game (and of the other window, when that stands there), below
// the game, above it, beside the other window, to the game's left; each at the game's top or
// left edge or moved along it just enough to fit, below and above the game no further right than
// it reaches where the window is wider than the game, so that the room to its right stays free.
// Only where no place holds it whole is it cut, by ScrolledBesideMainWindow beside both; the bars
// are those it scrolls by then.
Bounds BesideTheGame(const Bounds& main, const Bounds* other, int width, int height,
                     const Bounds& screen, int gap, int barWidth, int barHeight);

// The windows beside the game stand beside the main window, this far from it.
inline constexpr int kRulesGap = 8;

}  // namespace quintel
