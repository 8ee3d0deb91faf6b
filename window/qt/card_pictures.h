// SPDX-License-Identifier: MIT
// The 52 card faces carried inside the program at two sizes, decoded when the window needs
// them.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <functional>

#include "layout.h"

namespace quintel {

// Each face is carried drawn at 1 and at 2 screen pixels to a picture pixel; a screen of
// device pixel ratio above 1 gets the larger drawing.
int PictureScale(qreal devicePixelRatio);

// The JPEG stream of face n (1..52) drawn at scale 1 or 2, as embedded in the program; empty
// when it is missing.
QByteArrayView EmbeddedFace(int n, int scale);

// Decodes the picture of card n drawn at `scale`. Throws JpegError naming the card when the
// stream is damaged or the picture is not 71 x 96 pixels times the scale.
QImage DecodeCardFace(int n, int scale, QByteArrayView jpeg);

// The faces for the window. Nothing is decoded before it is asked for, and only at the
// scale asked for: the start-up, whose frames show no card, waits for no decoding, and each
// face is checked as it is dealt.
class CardPictures {
public:
    // Where the streams come from: face n at a scale.
    using Source = std::function<QByteArrayView(int n, int scale)>;

    explicit CardPictures(Source source = EmbeddedFace);

    // Face n (1..52) for a screen of this ratio, at its logical size of 71 x 96. Decoded anew
    // on each call, so the window holds only the faces it shows. Throws JpegError like
    // DecodeCardFace.
    QPixmap Picture(int n, qreal devicePixelRatio) const;

private:
    Source source_;
};

}  // namespace quintel
