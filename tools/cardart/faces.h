// SPDX-License-Identifier: MIT
// Drawing one card picture, face or back, in picture pixels onto a painter of any scale.
#pragma once

#include <QColor>
#include <QPainter>
#include <functional>

#include "shapes.h"

namespace quintel::cardart {

constexpr int kCardWidth = 71;
constexpr int kCardHeight = 96;
constexpr QPointF kCentre(kCardWidth / 2.0, kCardHeight / 2.0);
// The window's card frame, drawn over the picture, covers its outermost row and column on each
// side; the card is drawn inside them, so that its outline stays in view all round.
constexpr QRectF kCardEdge(1, 1, kCardWidth - 2, kCardHeight - 2);

// The window's background around the card's rounded corners: the button face of Qt's Fusion
// palette, #efefef, one step from the #f0f0f0 of Windows' button face.
inline const QColor kWindowBackground(239, 239, 239);

inline const QColor kRed(200, 16, 32);
inline const QColor kBlue(28, 56, 150);

// Hearts and diamonds are printed in red; the black suits must carry no red at all.
QColor InkOf(Suit suit);

// The card inside its outline: what it covers of whatever lies under it.
QPainterPath CardShape();

// card 1..52 by its card number: CardRank(card), 1 the two .. 13 the ace; suit (card - 1) % 4.
void DrawFace(QPainter& painter, int card);
void DrawBack(QPainter& painter);

// The back's pattern filling `field`: blue lines along both diagonals, crossing at its centre,
// with a red diamond in every mesh, `reach` meshes out from the centre each way, so that it is
// point-symmetric; inside a thin blue frame along the field's edge.
void DrawLatticeField(QPainter& painter, const QRectF& field, int reach);

// The framed two-headed figure of a court card: rank 10 jack, 11 queen, 12 king.
void DrawCourt(QPainter& painter, int rank, Suit suit);

// Runs `draw` as is, then once more turned half a turn about the card's centre.
void DrawPointSymmetric(QPainter& painter, const std::function<void()>& draw);

// Fills a suit sign `height` px tall centred on `centre`.
void FillSign(QPainter& painter, Suit suit, QPointF centre, double height, bool upsideDown);

}  // namespace quintel::cardart
