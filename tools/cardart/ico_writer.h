// SPDX-License-Identifier: MIT
// PNG and BMP streams, and the Windows icon file that holds one drawing at several sizes.
#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

namespace quintel::cardart {

QByteArray EncodePng(const QImage& image);
// 24 bits to a pixel, uncompressed, as every Windows program can load it.
QByteArray EncodeBmp(const QImage& image);

// An .ico of the given square pictures, each with its alpha channel: those below 256 pixels as
// 32-bit bitmaps with their transparency mask, which every Windows reads, 256 as PNG, as
// Windows stores its large icons.
QByteArray EncodeIco(const std::vector<QImage>& sizes);

}  // namespace quintel::cardart
