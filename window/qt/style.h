// SPDX-License-Identifier: MIT
// The style's changes to the check boxes and buttons, so that they read at a glance: an
// enabled box from a disabled one, and the control with the focus from the others.
#pragma once

#include <QProxyStyle>

namespace quintel {

// The selection colour, darkened: 5.6:1 against the button face, and white text on it 6.3:1.
// The focus ring, and the mark of a row.
QColor StrongHighlight(const QPalette& palette);

// Over the platform's style. Against the window's background each reaches at least 3:1: the
// outline of an enabled box, its tick, and the focus mark, a ring two pixels wide. The sunken
// frames look as the platform's style draws them.
class ControlStyle final : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

}  // namespace quintel
