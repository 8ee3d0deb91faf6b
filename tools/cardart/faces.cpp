// SPDX-License-Identifier: MIT
// The card faces (index corners, pip cards, aces) and the card back.
#include "faces.h"

#include <vector>

#include "card.h"

namespace quintel::cardart {

namespace {

constexpr double kCorner = 4;
// Top-left of the rank glyph; whole pixels keep it sharp. The widest index, the 10, keeps two
// clear pixels to the outline.
constexpr QPointF kIndex(6, 5);

void DrawBlank(QPainter& painter) {
    painter.fillRect(QRectF(0, 0, kCardWidth, kCardHeight), kWindowBackground);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(kCardEdge.adjusted(0.5, 0.5, -0.5, -0.5), kCorner, kCorner);
}

void DrawIndex(QPainter& painter, int rank, Suit suit) {
    painter.save();
    painter.translate(kIndex);
    painter.strokePath(RankGlyph(rank),
                       QPen(InkOf(suit), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.restore();
    FillSign(painter, suit, kIndex + QPointF(3.5, kGlyphHeight + 5.5), 8, false);
}

// Rows from 0 (top) to 1 (bottom) of the side columns and of the centre column.
struct PipLayout {
    std::vector<double> side;
    std::vector<double> centre;
};

const PipLayout kPipLayouts[] = {
    {{}, {0, 1}},                                    // two
    {{}, {0, 0.5, 1}},                               // three
    {{0, 1}, {}},                                    // four
    {{0, 1}, {0.5}},                                 // five
    {{0, 0.5, 1}, {}},                               // six
    {{0, 0.5, 1}, {0.25}},                           // seven
    {{0, 0.5, 1}, {0.25, 0.75}},                     // eight
    {{0, 1.0 / 3, 2.0 / 3, 1}, {0.5}},               // nine
    {{0, 1.0 / 3, 2.0 / 3, 1}, {1.0 / 6, 5.0 / 6}},  // ten
};

void DrawPips(QPainter& painter, int rank, Suit suit) {
    constexpr double kTop = 14, kBottom = 82, kSide = 12, kHeight = 11;
    const PipLayout& layout = kPipLayouts[rank - 1];
    auto pip = [&](double x, double row) {
        // As on a printed card, the pips of the lower half stand on their heads.
        FillSign(painter, suit, QPointF(x, kTop + row * (kBottom - kTop)), kHeight, row > 0.5);
    };
    for (double row : layout.side) {
        pip(kCentre.x() - kSide, row);
        pip(kCentre.x() + kSide, row);
    }
    for (double row : layout.centre) pip(kCentre.x(), row);
}

void DrawAceOfSpades(QPainter& painter) {
    constexpr double kHeight = 54;
    const QPainterPath spade = SuitSign(Suit::Spades);
    painter.save();
    painter.translate(kCentre);
    painter.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Scrolls curling out from the foot.
    painter.drawPath(
        ParsePath("M -6 26 C -16 26 -24 22 -24 14 C -24 9 -19 8 -17 11 "
                  "M 6 26 C 16 26 24 22 24 14 C 24 9 19 8 17 11"));
    painter.save();
    painter.scale(kHeight / 100, kHeight / 100);
    painter.fillPath(spade, Qt::black);
    painter.scale(0.8, 0.8);
    painter.translate(0, -3);
    painter.strokePath(spade, QPen(Qt::white, 2.4 * 100 / kHeight));
    painter.restore();
    // A small diamond-and-dots ornament in the white-lined heart of the spade.
    painter.fillPath(ParseSolid("M 0 -8 Q 2 -3 5 0 Q 2 3 0 8 Q -2 3 -5 0 Q -2 -3 0 -8 Z "
                                "E 0 -12 1.3 1.3 E 0 12 1.3 1.3 E -9 0 1.3 1.3 E 9 0 1.3 1.3"),
                     Qt::white);
    painter.restore();
}

}  // namespace

QColor InkOf(Suit suit) {
    return suit == Suit::Hearts || suit == Suit::Diamonds ? kRed : QColor(Qt::black);
}

QPainterPath CardShape() {
    QPainterPath shape;
    // The outline's outer edge: a pixel wide, centred half a pixel inside the edge.
    shape.addRoundedRect(kCardEdge, kCorner + 0.5, kCorner + 0.5);
    return shape;
}

void DrawPointSymmetric(QPainter& painter, const std::function<void()>& draw) {
    draw();
    painter.save();
    painter.translate(kCardWidth, kCardHeight);
    painter.rotate(180);
    draw();
    painter.restore();
}

void FillSign(QPainter& painter, Suit suit, QPointF centre, double height, bool upsideDown) {
    painter.save();
    painter.translate(centre);
    painter.scale(height / 100, height / 100);
    if (upsideDown) painter.rotate(180);
    painter.fillPath(SuitSign(suit), InkOf(suit));
    painter.restore();
}

void DrawFace(QPainter& painter, int card) {
    const int rank = CardRank(card);
    const auto suit = static_cast<Suit>((card - 1) % 4);
    DrawBlank(painter);
    DrawPointSymmetric(painter, [&] { DrawIndex(painter, rank, suit); });
    if (rank <= 9) {
        DrawPips(painter, rank, suit);
    } else if (rank <= 12) {
        DrawCourt(painter, rank, suit);
    } else if (suit == Suit::Spades) {
        DrawAceOfSpades(painter);
    } else {
        FillSign(painter, suit, kCentre, 30, false);
    }
}

void DrawLatticeField(QPainter& painter, const QRectF& field, int reach) {
    constexpr double kMesh = 8;
    const double length = reach * kMesh;
    painter.save();
    painter.setClipRect(field);
    painter.fillRect(field, QColor(250, 246, 240));
    painter.translate(field.center());
    painter.setPen(QPen(kBlue, 1.2));
    for (int i = -reach; i <= reach; ++i) {
        const double at = i * kMesh;
        painter.drawLine(QPointF(at - length, -length), QPointF(at + length, length));
        painter.drawLine(QPointF(at - length, length), QPointF(at + length, -length));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kRed);
    for (int i = -reach; i <= reach; ++i) {
        for (int j = -reach; j <= reach; ++j) {
            const QPointF mesh((i + j + 1) * kMesh / 2, (j - i) * kMesh / 2);
            constexpr double r = kMesh / 4;
            painter.drawPolygon(QPolygonF{mesh + QPointF(0, -r), mesh + QPointF(r, 0),
                                          mesh + QPointF(0, r), mesh + QPointF(-r, 0)});
        }
    }
    painter.restore();
    painter.setPen(QPen(kBlue, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(field.adjusted(0.5, 0.5, -0.5, -0.5));
}

void DrawBack(QPainter& painter) {
    DrawBlank(painter);
    // 12 meshes from the centre reach beyond every corner.
    DrawLatticeField(painter, kCardEdge.adjusted(4, 4, -4, -4), 12);
}

}  // namespace quintel::cardart
