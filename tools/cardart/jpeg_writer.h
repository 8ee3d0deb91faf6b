// SPDX-License-Identifier: MIT
// Baseline JFIF encoding of a card picture with libjpeg.
#pragma once

#include <QImage>
#include <vector>

namespace quintel::cardart {

// JFIF 1.01 at 300 dpi, 4:2:0, the standard Huffman tables, one scan, no restarts.
std::vector<unsigned char> EncodeJpeg(const QImage& image, int quality);

}  // namespace quintel::cardart
