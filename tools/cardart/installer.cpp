// SPDX-License-Identifier: MIT
// The installer's picture, drawn from the cards' own shapes.
#include "installer.h"

#include "card.h"
#include "faces.h"

namespace quintel::cardart {

namespace {

// The hand turns about a point below it, one step between neighbouring cards; the middle card
// stands upright at the picture's centre line.
constexpr QPointF kPivot(kInstallerWidth / 2.0, 250);
constexpr double kRadius = 110;                // from the pivot to each card's centre
constexpr double kStep = 7.5;                  // degrees
constexpr int kHand[] = {33, 37, 41, 45, 49};  // ten, jack, queen, king and ace of hearts

}  // namespace

void DrawInstallerPicture(QPainter& painter) {
    // As on the card back: a white margin, and the lattice inside it.
    const QRectF picture(0, 0, kInstallerWidth, kInstallerHeight);
    painter.fillRect(picture, Qt::white);
    DrawLatticeField(painter, picture.adjusted(6, 6, -6, -6), kInstallerHeight / 8);
    // Each card over the one before it, so that every index corner stays in view.
    for (int i = 0; i < 5; ++i) {
        painter.save();
        painter.translate(kPivot);
        painter.rotate((i - 2) * kStep);
        painter.translate(-kCardWidth / 2.0, -kRadius - kCardHeight / 2.0);
        // Only the card itself: the window's background around its corners stays out.
        painter.setClipPath(CardShape());
        DrawFace(painter, kHand[i]);
        painter.restore();
    }
}

}  // namespace quintel::cardart
