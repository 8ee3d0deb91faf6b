// SPDX-License-Identifier: MIT
// The icon, drawn from one set of numbers both as pixels and as SVG.
#include "icon.h"

#include <QPolygonF>

#include "faces.h"

namespace quintel::cardart {

namespace {

// The icon's card, corner, outline width and diamond are held once here; DrawIcon paints them in
// 32-unit coordinates and IconSvg writes the same numbers into a rect and polygon, so the pixel
// and vector icons match.
constexpr QRectF kCard(6, 2, 20, 28);  // on whole pixels, so the 2 px outline is sharp
constexpr double kCorner = 3.5;
constexpr double kOutline = 2;
// Centred on (16, 16), the card's centre: 12 wide and 18 tall.
const QPolygonF kDiamond{{16, 7}, {22, 16}, {16, 25}, {10, 16}};

}  // namespace

void DrawIcon(QPainter& painter) {
    painter.setPen(QPen(Qt::black, kOutline));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(kCard, kCorner, kCorner);
    // Without this the diamond would take the card's 2 px black outline.
    painter.setPen(Qt::NoPen);
    painter.setBrush(InkOf(Suit::Diamonds));
    painter.drawPolygon(kDiamond);
}

QByteArray IconSvg() {
    QByteArray points;
    // Each point becomes "x,y ", such as "16,7 "; trimmed() drops the last space.
    for (const QPointF& point : kDiamond) {
        points += QByteArray::number(point.x()) + ',' + QByteArray::number(point.y()) + ' ';
    }
    // With no ry given, SVG uses rx for both corner radii, as drawRoundedRect does.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" "
           "viewBox=\"0 0 32 32\">\n"
           "  <rect x=\"" +
           QByteArray::number(kCard.x()) + "\" y=\"" + QByteArray::number(kCard.y()) +
           "\" width=\"" + QByteArray::number(kCard.width()) + "\" height=\"" +
           QByteArray::number(kCard.height()) + "\" rx=\"" + QByteArray::number(kCorner) +
           "\" fill=\"#fff\" stroke=\"#000\" stroke-width=\"" + QByteArray::number(kOutline) +
           "\"/>\n"
           "  <polygon points=\"" +
           points.trimmed() + "\" fill=\"" + InkOf(Suit::Diamonds).name().toLatin1() +
           "\"/>\n"
           "</svg>\n";
}

}  // namespace quintel::cardart
