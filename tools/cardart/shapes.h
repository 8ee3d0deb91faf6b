// SPDX-License-Identifier: MIT
// The vector shapes the cards are drawn from: a small path notation, suit signs, index glyphs.
#pragma once

#include <QPainterPath>
#include <string_view>

namespace quintel::cardart {

enum class Suit { Hearts, Diamonds, Spades, Clubs };

// Absolute commands, numbers separated by spaces: "M x y", "L x y", "Q cx cy x y",
// "C x1 y1 x2 y2 x y", "Z", and "E cx cy rx ry" for an ellipse of its own.
QPainterPath ParsePath(std::string_view text);

// The same notation read as a solid: the union of its closed pieces, whatever their direction.
QPainterPath ParseSolid(std::string_view text);

// A filled suit sign centred on the origin, 100 units tall.
QPainterPath SuitSign(Suit suit);

// The centre line of a rank's index glyph (1 = two .. 13 = ace), meant to be stroked 2 px wide
// with square caps. Stems and bars lie on whole pixels, so their strokes cover whole pixels.
QPainterPath RankGlyph(int rank);

constexpr double kGlyphHeight = 12;

}  // namespace quintel::cardart
