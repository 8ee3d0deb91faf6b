// SPDX-License-Identifier: MIT
// The 52 card faces carried inside the program at two sizes, decoded by the Windows Imaging
// Component when the window needs them.
#pragma once

#include <windows.h>

#include <functional>
#include <span>

#include "gdi.h"

namespace quintel {

// Each face is carried drawn at 1 and at 2 screen pixels to a picture pixel; a screen denser
// than the layout's 96 pixels per inch gets the larger drawing.
int PictureScale(UINT dpi);

// The JPEG stream of face n (1..52) drawn at scale 1 or 2, as embedded in the program; empty
// when it is missing.
std::span<const BYTE> EmbeddedFace(int n, int scale);

// Decodes the picture of card n drawn at `scale` into a 32-bit top-down bitmap. Throws
// std::runtime_error naming the card when the stream is damaged or the picture is not
// 71 x 96 pixels times the scale. Needs COM on the calling thread.
Gdi<HBITMAP> DecodeCardFace(int n, int scale, std::span<const BYTE> jpeg);

// The faces for the window. Nothing is decoded before it is asked for, and only at the scale
// asked for: the start-up, whose frames show no card, waits for no decoding, and each face is
// checked as it is dealt.
class CardPictures {
public:
    // Where the streams come from: face n at a scale.
    using Source = std::function<std::span<const BYTE>(int n, int scale)>;

    explicit CardPictures(Source source = EmbeddedFace);

    // Face n (1..52) at a scale, decoded anew on each call, so the window holds only the faces
    // it shows. Throws like DecodeCardFace.
    Gdi<HBITMAP> Picture(int n, int scale) const;

private:
    Source source_;
};

}  // namespace quintel
