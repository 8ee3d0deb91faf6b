// SPDX-License-Identifier: MIT
// The 52 card faces carried inside the program, decoded once, and the cards' German names.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <array>

namespace quintel {

inline constexpr int kPictureWidth = 71;
inline constexpr int kPictureHeight = 96;

// Face n (1..52) is at index n - 1. Images need no application object, so the faces can be
// decoded on a second thread while the application starts; pixmaps need one.
using CardFaces = std::array<QImage, 52>;
using CardPictures = std::array<QPixmap, 52>;

// The German name of card n (1..52), suit before rank: "Herz Zwei" .. "Kreuz Ass".
QString CardName(int n);

// Decodes the picture of card n. Throws JpegError naming the card when the stream is
// damaged or the picture is not 71 x 96 pixels.
QImage DecodeCardFace(int n, QByteArrayView jpeg);

// Decodes all 52 faces from the program's resources. Throws JpegError like DecodeCardFace.
CardFaces DecodeCardFaces();

// The faces as pixmaps for the window; needs the application object.
CardPictures ToPictures(CardFaces faces);

}  // namespace quintel
