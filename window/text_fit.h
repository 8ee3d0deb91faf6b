// SPDX-License-Identifier: MIT
// Whether the window's texts fit the places the layout leaves them in a face, and the face and
// size every front end sets them in: the one rule the front ends fit their font by.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "layout.h"

namespace quintel {

// Where a line of text drawn with its top-left corner at (0, 0) puts its marks, in the front
// end's pixels: the ink, or the cell of a front end whose text control paints its whole cell.
struct TextExtent {
    int left;
    int top;
    int right;  // one past the last column
    int bottom;
};
// Measures a line of UTF-8 text in the face and size being tried.
using MeasureText = std::function<TextExtent(std::string_view text)>;
// A length of the layout in the front end's pixels.
using ScaleLength = std::function<int(int layoutPixels)>;

// Every caption a text can show: its initial one, and for the credit, the result, the win and
// the record every one the game can give them.
std::vector<std::string> CaptionsOf(ControlId text);

// A button's caption as the button draws it, without the mark of its mnemonic: what the fit
// measures of it.
std::string DrawnCaption(std::string_view caption);

// Whether every caption of every text lies inside its place (the window, or the inside of the
// frame around it), within its own line and clear of every control to its right that is not
// its twin (the two notices are never shown together), with a pixel between; and every button's
// caption inside the button with `buttonMargin` pixels on each side and below.
bool TextsFit(const MeasureText& measure, const ScaleLength& scale, int buttonMargin);

// The faces the texts are set in, the first the system has in which they fit: the layout's own;
// its scalable drawing, which systems without sizes of the bitmap for a dense screen have; a
// face of the same widths; one of the same family. After them a front end tries the system's
// own sans-serif face.
inline constexpr std::array<std::string_view, 4> kFontFaces{kFontFace, "Microsoft Sans Serif",
                                                            "FreeSans", "Tahoma"};

// The sizes a face is tried at, largest first: every whole pixel of the front end's from the
// layout's kFontPixels down to this many pixels of the layout.
inline constexpr int kSmallestFontPixels = 8;

struct FittedFont {
    int face;    // index into the front end's list of faces
    int pixels;  // character height, in the front end's pixels
    bool fits;   // false: nothing fitted, and this is the last face there is at the smallest size
};
// Measures in face `face` at `pixels`; empty when the system lacks that face.
using MeasureIn = std::function<MeasureText(int face, int pixels)>;
// The first face of the front end's fallback list, tried in order, that the system has and in
// which the texts fit, at the largest size at which they do.
FittedFont FitFont(int faces, const MeasureIn& measureIn, const ScaleLength& scale,
                   int buttonMargin);

}  // namespace quintel
