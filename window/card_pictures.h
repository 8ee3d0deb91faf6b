// SPDX-License-Identifier: MIT
// The 52 card faces carried inside the program, decoded once, and the cards' German names.
#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QString>
#include <array>

namespace quintel {

inline constexpr int kPictureWidth = 71;
inline constexpr int kPictureHeight = 96;

// Picture n (1..52) is at index n - 1.
using CardPictures = std::array<QPixmap, 52>;

// The German name of card n (1..52), suit before rank: "Herz Zwei" .. "Kreuz Ass".
QString CardName(int n);

// Decodes one card picture. Throws JpegError naming card n when the stream is corrupt or
// the picture is not 71 x 96 pixels.
QPixmap DecodeCardPicture(int n, const QByteArray& jpeg);

// Decodes all 52 faces from the program's resources. Throws JpegError like DecodeCardPicture.
CardPictures LoadCardPictures();

}  // namespace quintel
