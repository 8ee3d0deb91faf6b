// SPDX-License-Identifier: MIT
// The court figures: jack, queen and king, each told apart by head-dress, hair and beard.
#include "faces.h"

namespace quintel::cardart {

namespace {

const QColor kGold(226, 180, 40);
const QColor kSkin(248, 214, 178);
const QColor kHair(120, 80, 40);
constexpr QRectF kFrame(16.5, 8.5, 38, 79);  // clear of the index beside it

void Fill(QPainter& painter, std::string_view path, const QColor& colour) {
    painter.setBrush(colour);
    painter.drawPath(ParseSolid(path));
}

// The upper half, figure and sign; coordinates are card pixels.
void DrawHalf(QPainter& painter, int rank, Suit suit) {
    const bool red = suit == Suit::Hearts || suit == Suit::Diamonds;
    const QColor robe = red ? kRed : kBlue;
    const QColor trim = red ? kBlue : QColor(Qt::black);
    painter.setPen(QPen(Qt::black, 0.6));

    if (rank == 11) {  // the queen's long hair falls behind her shoulders
        Fill(painter, "M 26 42 C 24 24 27 13 35.5 13 C 44 13 47 24 45 42 Z", QColor(215, 160, 50));
    }
    Fill(painter, "M 17 49 L 19 39 C 21 33 28 31.5 35.5 31.5 C 43 31.5 50 33 52 39 L 54 49 Z",
         robe);
    Fill(painter, "M 32.5 31.5 L 38.5 31.5 L 38.5 49 L 32.5 49 Z", kGold);
    Fill(painter, "M 24 35 L 28.5 33 L 29.5 49 L 25 49 Z M 47 35 L 42.5 33 L 41.5 49 L 46 49 Z",
         trim);
    Fill(painter, "E 35.5 23.5 6.5 7.5", kSkin);
    painter.setBrush(Qt::black);
    painter.drawPath(ParseSolid("E 33 22.5 0.8 0.8 E 38 22.5 0.8 0.8"));

    switch (rank) {
        case 10:  // jack: a banded cap, clean-shaven, a spear
            Fill(painter, "M 48.5 14 L 50.5 14 L 50.5 49 L 48.5 49 Z", kGold);
            Fill(painter, "M 49.5 9.5 L 52 14 L 47 14 Z", trim);
            Fill(painter, "M 28 19 C 26.5 13 31 10 36 10 C 42 10 45 14 43.5 19 Z", trim);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(kGold, 1.5, Qt::SolidLine, Qt::RoundCap));
            painter.drawPath(ParsePath("M 29.5 16 C 33 12 39 11.5 44 14"));
            break;
        case 11:  // queen: a band crown with three pearls, a flower
            Fill(painter, "M 29.5 18 L 29.5 14.5 L 41.5 14.5 L 41.5 18 Z", kGold);
            Fill(painter, "E 31 13 1.7 1.7 E 35.5 11.5 1.7 1.7 E 40 13 1.7 1.7", kGold);
            painter.setPen(QPen(Qt::black, 1));
            painter.drawLine(QPointF(49, 30), QPointF(49, 48));
            painter.setPen(QPen(Qt::black, 0.6));
            Fill(painter,
                 "E 49 26.5 1.8 1.8 E 46.3 28 1.8 1.8 E 51.7 28 1.8 1.8 "
                 "E 47.3 31 1.8 1.8 E 50.7 31 1.8 1.8",
                 trim);
            Fill(painter, "E 49 29 1.4 1.4", kGold);
            break;
        default:  // king: a pointed crown, a full beard and a sword
            Fill(painter, "M 48.2 16 L 50.8 16 L 50.8 49 L 48.2 49 Z", QColor(235, 235, 235));
            Fill(painter, "M 45 28 L 54 28 L 54 30 L 45 30 Z", kGold);
            Fill(painter,
                 "M 28.5 18 L 28.5 10 L 32 13.5 L 35.5 9.5 L 39 13.5 L 42.5 10 L 42.5 18 Z", kGold);
            Fill(painter,
                 "M 29 24 C 29 34 32.5 39 35.5 39 C 38.5 39 42 34 42 24 "
                 "C 39.5 29 31.5 29 29 24 Z",
                 kHair);
            break;
    }
    FillSign(painter, suit, QPointF(23, 15.5), 11, false);
}

}  // namespace

void DrawCourt(QPainter& painter, int rank, Suit suit) {
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(kFrame);
    DrawPointSymmetric(painter, [&] {
        painter.save();
        painter.setClipRect(QRectF(kFrame.topLeft(), QPointF(kFrame.right(), kCentre.y())));
        DrawHalf(painter, rank, suit);
        painter.restore();
    });
    painter.setPen(QPen(Qt::black, 0.8));
    painter.drawLine(QPointF(kFrame.left(), kCentre.y()), QPointF(kFrame.right(), kCentre.y()));
}

}  // namespace quintel::cardart
