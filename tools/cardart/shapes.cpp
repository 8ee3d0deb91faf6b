// SPDX-License-Identifier: MIT
// Suit signs and index glyphs, drawn by hand in a small path notation.
#include "shapes.h"

#include <sstream>
#include <string>
#include <vector>

namespace quintel::cardart {

namespace {

// Splits the notation into pieces. Each M and each E starts a new path, and L, Q, C and Z extend
// the newest one. Commands are single characters read with whitespace skipped, so "M0 0" reads
// like "M 0 0". Any other character, digits included, matches no case and is skipped.
std::vector<QPainterPath> Pieces(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<QPainterPath> pieces;
    // A number that cannot be read leaves its coordinate 0 and puts the stream in a failed state,
    // which ends the loop at its next test.
    auto point = [&in] {
        double x = 0, y = 0;
        in >> x >> y;
        return QPointF(x, y);
    };
    for (char command = 0; in >> command;) {
        switch (command) {
            case 'M':
                pieces.emplace_back().moveTo(point());
                break;
            case 'L':
                pieces.back().lineTo(point());
                break;
            case 'Q': {
                // The control point is read into a local first. The order in which a call's
                // arguments are evaluated is unspecified, so two point() calls in one argument
                // list could take the numbers in either order.
                const QPointF control = point();
                pieces.back().quadTo(control, point());
                break;
            }
            case 'C': {
                // For the same reason the three points are read one statement at a time, which
                // keeps them in the order of the text.
                const QPointF first = point();
                const QPointF second = point();
                pieces.back().cubicTo(first, second, point());
                break;
            }
            case 'Z':
                pieces.back().closeSubpath();
                break;
            case 'E': {
                const QPointF centre = point();
                const QPointF radii = point();
                // "E 0 -25 23 23" adds a circle of radius 23 around (0, -25) as a piece of its
                // own. addEllipse closes it, so it needs no Z.
                pieces.emplace_back().addEllipse(centre, radii.x(), radii.y());
                break;
            }
        }
    }
    return pieces;
}

}  // namespace

QPainterPath ParsePath(std::string_view text) {
    QPainterPath path;
    // The pieces are added side by side, and open ones stay open, so a stroke draws each line as
    // written; overlaps are not merged.
    for (const QPainterPath& piece : Pieces(text)) path.addPath(piece);
    return path;
}

QPainterPath ParseSolid(std::string_view text) {
    QPainterPath solid;
    // Each piece is merged into the running outline as an area. Overlapping pieces therefore fill
    // as one shape whatever direction they were drawn in: the club's three circles, block and stem
    // become a single outline.
    for (const QPainterPath& piece : Pieces(text)) solid = solid.united(piece);
    return solid;
}

QPainterPath SuitSign(Suit suit) {
    // The signs are indexed by the Suit value, so their order must stay that of the enum: Hearts,
    // Diamonds, Spades, Clubs. Qt's y axis points down, so y = -50 is the top and y = 50 is the
    // heart's bottom tip.
    static const char* const kSigns[] = {
        // hearts
        "M 0 50 C -20 25 -50 5 -50 -20 C -50 -40 -37 -50 -25 -50 C -12 -50 -3 -42 0 -30 "
        "C 3 -42 12 -50 25 -50 C 37 -50 50 -40 50 -20 C 50 5 20 25 0 50 Z",
        // diamonds
        "M 0 -50 Q 18 -22 42 0 Q 18 22 0 50 Q -18 22 -42 0 Q -18 -22 0 -50 Z",
        // spades
        "M 0 -50 C 20 -25 50 -12 50 12 C 50 30 38 38 26 38 C 15 38 7 32 3 24 "
        "C 4 36 10 45 20 50 L -20 50 C -10 45 -4 36 -3 24 C -7 32 -15 38 -26 38 "
        "C -38 38 -50 30 -50 12 C -50 -12 -20 -25 0 -50 Z",
        // clubs
        "E 0 -25 23 23 E -26 10 23 23 E 26 10 23 23 M -12 -10 L 12 -10 L 12 18 L -12 18 Z "
        "M -3 12 C -3 30 -9 43 -20 50 L 20 50 C 9 43 3 30 3 12 Z",
    };
    return ParseSolid(kSigns[static_cast<int>(suit)]);
}

// Rank 1 selects the two at index 0 and rank 13 the ace at index 12. In the eight the circles
// touch: the upper spans y 1 to 5.5 and the lower 5.5 to 11.
QPainterPath RankGlyph(int rank) {
    // Box 7 x 12 px; stems on x = 1 and 6, bars on y = 1 and 11.
    static const char* const kGlyphs[] = {
        // 2
        "M 1 3.5 C 1 2 2 1 3.5 1 C 5 1 6 2 6 3.6 C 6 5.6 4 7.5 1 11 L 6 11",
        // 3
        "M 1 1 L 6 1 L 3 5 C 5 5 6 6.4 6 8 C 6 9.9 4.8 11 3.3 11 C 2.2 11 1.3 10.5 0.8 9.6",
        // 4
        "M 5 11 L 5 1 L 1 8 L 6 8",
        // 5
        "M 6 1 L 1 1 L 1 5.6 C 1.7 5 2.6 4.8 3.4 4.8 C 5 4.8 6 6.1 6 7.9 C 6 9.8 4.8 11 3.3 11 "
        "C 2.2 11 1.3 10.5 0.8 9.6",
        // 6
        "M 5.8 1.6 C 5.1 1.1 4.3 1 3.5 1 C 1.8 1 1 3 1 6.5 L 1 8 C 1 10 2 11 3.5 11 "
        "C 5 11 6 10 6 8 C 6 6.2 5 5 3.5 5 C 2.3 5 1.3 5.8 1 6.5",
        // 7
        "M 1 1 L 6 1 C 4.2 3.8 3 7 2.8 11",
        // 8
        "E 3.5 3.25 2.25 2.25 E 3.5 8.25 2.5 2.75",
        // 9
        "M 1.2 10.4 C 1.9 10.9 2.7 11 3.5 11 C 5.2 11 6 9 6 5.5 L 6 4 C 6 2 5 1 3.5 1 "
        "C 2 1 1 2 1 4 C 1 5.8 2 7 3.5 7 C 4.7 7 5.7 6.2 6 5.5",
        // 10: a narrow one and a narrow nought
        "M -1 2.8 L 1 1 L 1 11 E 6 6 2 5",
        // J
        "M 3 1 L 6 1 L 6 8 C 6 10 5 11 3.5 11 C 2 11 1 10 1 8.3",
        // Q
        "E 3.5 6 2.5 5 M 4 8.5 L 6.6 11.6",
        // K
        "M 1 1 L 1 11 M 6.2 1 L 1.6 6.8 M 3.3 5 L 6.2 11",
        // A
        "M 0.9 11 L 3.5 1 L 6.1 11 M 2 7.5 L 5 7.5",
    };
    // The glyphs are open centre lines, so they go through ParsePath; a union would treat each
    // piece as a filled area.
    return ParsePath(kGlyphs[rank - 1]);
}

}  // namespace quintel::cardart
