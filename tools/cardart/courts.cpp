// SPDX-License-Identifier: MIT
// The court figures: jack, queen and king, each told apart by head-dress, hair and beard.
#include "faces.h"

namespace quintel::cardart {

namespace {

const QColor kGold(226, 180, 40);
const QColor kSkin(248, 214, 178);
const QColor kHair(120, 80, 40);

void Fill(QPainter& painter, std::string_view path, const QColor& colour) {
    painter.setBrush(colour);
    painter.drawPath(ParseSolid(path));
}

}  // namespace

void DrawCourtHalf(QPainter& painter, int rank, Suit suit) {
    const bool red = suit == Suit::Hearts || suit == Suit::Diamonds;
    const QColor robe = red ? InkOf(suit) : QColor(28, 56, 150);
    const QColor trim = red ? QColor(28, 56, 150) : QColor(Qt::black);
    painter.setPen(QPen(Qt::black, 0.6));

    if (rank == 11) {  // the queen's long hair falls behind her shoulders
        Fill(painter, "M 27 40 C 25 24 28 14 35.5 14 C 43 14 46 24 44 40 Z", QColor(215, 160, 50));
    }
    Fill(painter, "M 18 49 L 20 39 C 22 33 28 31 35.5 31 C 43 31 49 33 51 39 L 53 49 Z", robe);
    Fill(painter, "M 32.5 31 L 38.5 31 L 38.5 49 L 32.5 49 Z", kGold);
    Fill(painter, "M 25 35 L 29 33 L 30 49 L 26 49 Z M 46 35 L 42 33 L 41 49 L 45 49 Z", trim);
    Fill(painter, "E 35.5 24 5 6", kSkin);
    painter.setBrush(Qt::black);
    painter.drawPath(ParseSolid("E 33.5 23 0.7 0.7 E 37.5 23 0.7 0.7"));

    switch (rank) {
        case 10:  // jack: a plumed cap, clean-shaven
            Fill(painter, "M 28 19 C 27 13 31 10 36 10 C 42 10 45 13 44 19 Z", trim);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(kGold, 1.4, Qt::SolidLine, Qt::RoundCap));
            painter.drawPath(ParsePath("M 41 12 C 45 8 50 9 52 13"));
            break;
        case 11:  // queen: a band crown with three pearls
            Fill(painter, "M 30 18 L 30 15 L 41 15 L 41 18 Z", kGold);
            Fill(painter, "E 32 13.5 1.5 1.5 E 35.5 12 1.5 1.5 E 39 13.5 1.5 1.5", kGold);
            Fill(painter, "E 47 38 2.5 2.5", kGold);
            break;
        default:  // king: a pointed crown and a full beard
            Fill(painter, "M 29 18 L 29 10 L 32.25 14 L 35.5 9 L 38.75 14 L 42 10 L 42 18 Z", kGold);
            Fill(painter, "M 30.5 24 C 30.5 33 33 37 35.5 37 C 38 37 40.5 33 40.5 24 "
                          "C 38.5 28 32.5 28 30.5 24 Z",
                 kHair);
            break;
    }
    FillSign(painter, suit, QPointF(20.5, 15), 9, false);
}

}  // namespace quintel::cardart
