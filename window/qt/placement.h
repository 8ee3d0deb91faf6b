// SPDX-License-Identifier: MIT
// A window of the game's beside the main window: its page, scrolled where the screen cuts it,
// over a button that closes it, and its place by the one rule of the layout.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

namespace quintel {

// Lays `window` out as `page` in a scroll area, and under it, at the right, the default button
// `close`, which closes the window and stays in view. With the focus, which it takes before the
// button, the scroll area scrolls by the arrows, Page Up and Down, Home and End.
void ScrolledPage(QWidget& window, QWidget* page, const QString& close);

// Moves and sizes `window`, laid out by ScrolledPage and owned by the main window, beside
// `beside` within `screen`, the screen's free area: to its right, or below it, or where there
// is most room, and never over it. What does not fit is scrolled.
void PlaceWindowBeside(QWidget& window, const QRect& beside, const QRect& screen);

}  // namespace quintel
