// SPDX-License-Identifier: MIT
// The check box drawn plainly and the focus ring drawn boldly, over the platform's style; the
// frames drawn as that style draws them, at less cost.
#include "style.h"

#include <QFrame>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>
#include <cmath>

#include "layout.h"

namespace quintel {

namespace {

QColor Colour(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

// From the start, not only once Tab has been pressed: a round played by Return alone shows
// where the focus is from its first key on.
bool ShowsFocus(const QStyleOption& option) { return option.state & QStyle::State_HasFocus; }

// A ring `width` pixels wide along the inside of `rect`.
void Ring(QPainter& painter, const QRect& rect, int width, const QColor& colour) {
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addRect(rect);
    ring.addRect(rect.adjusted(width, width, -width, -width));
    painter.fillPath(ring, colour);
}

void DrawBox(const QStyleOption& option, QPainter& painter) {
    const bool enabled = option.state & QStyle::State_Enabled;
    const QRect box = option.rect;
    painter.save();
    painter.fillRect(box, option.palette.color(enabled ? QPalette::Base : QPalette::Window));
    if (ShowsFocus(option)) {
        Ring(painter, box, 2, StrongHighlight(option.palette));
    } else {
        Ring(painter, box, 1, Colour(enabled ? kBoxOutline : kDisabledBoxOutline));
    }
    if (option.state & QStyle::State_On) {
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF in = QRectF(box).adjusted(3, 3, -3, -3);
        QPainterPath tick;
        tick.moveTo(in.left(), in.top() + in.height() * 0.55);
        tick.lineTo(in.left() + in.width() * 0.38, in.bottom());
        tick.lineTo(in.right(), in.top());
        painter.strokePath(
            tick, QPen(option.palette.color(enabled ? QPalette::Active : QPalette::Disabled,
                                            QPalette::Text),
                       1.8, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    }
    painter.restore();
}

// A sunken panel, dark along the top and left, light along the bottom and right, pixel for pixel
// as Qt's qDrawShadePanel draws it for the platform's styles: the same lines of device pixels,
// their mitred corners, the light over the dark. Filled as rectangles instead of stroked as
// lines, which at a scale other than 1 go through the path stroker and cost the start more than
// any other control's drawing. Only at a whole scale, where every edge of the layout falls on
// the edge of a device pixel; at any other it draws nothing and returns false.
bool DrawSunkenPanel(const QStyleOptionFrame& frame, QPainter& painter) {
    const qreal ratio = painter.device()->devicePixelRatioF();
    if (ratio != std::floor(ratio)) return false;
    const int scale = static_cast<int>(ratio);
    const int x = scale * frame.rect.x();
    const int y = scale * frame.rect.y();
    const int w = scale * frame.rect.width();
    const int h = scale * frame.rect.height();
    const int line = scale * frame.lineWidth;
    const QColor dark = frame.palette.dark().color();
    const QColor light = frame.palette.light().color();
    painter.save();
    painter.scale(1 / ratio, 1 / ratio);
    for (int i = 0; i < line; ++i) {
        painter.fillRect(x, y + i, w - 1 - i, 1, dark);                    // top
        painter.fillRect(x + i, y + line - i, 1, h - 1 - line + i, dark);  // left
    }
    for (int i = 0; i < line; ++i) {
        painter.fillRect(x + i, y + h - 1 - i, w - i, 1, light);         // bottom
        painter.fillRect(x + w - 1 - i, y + i, 1, h - line - i, light);  // right
    }
    painter.restore();
    return true;
}

}  // namespace

QColor StrongHighlight(const QPalette& palette) {
    const QColor selection = palette.color(QPalette::Active, QPalette::Highlight);
    return Colour(MarkColour({selection.red(), selection.green(), selection.blue()}));
}

void ControlStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    if (element == PE_IndicatorCheckBox) return DrawBox(*option, *painter);
    // A box without a caption carries its focus ring on its own outline.
    if (element == PE_FrameFocusRect && option->styleObject != nullptr &&
        option->styleObject->inherits("QCheckBox")) {
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ControlStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        element == CE_ShapedFrame && frame != nullptr && frame->frameShape == QFrame::Panel &&
        (frame->state & State_Sunken) && DrawSunkenPanel(*frame, *painter)) {
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
    // The button's own outline turns to the focus colour; a ring inside it makes it two
    // pixels wide.
    if (element == CE_PushButtonBevel && ShowsFocus(*option)) {
        Ring(*painter, option->rect.adjusted(1, 1, -1, -1), 2, StrongHighlight(option->palette));
    }
}

}  // namespace quintel
