// SPDX-License-Identifier: MIT
// Writes PNG and BMP through Qt, and the icon directory with its bitmap and PNG entries by hand.
#include "ico_writer.h"

#include <QBuffer>
#include <cstdint>

namespace quintel::cardart {

namespace {

// The file's numbers are little-endian.
void Put16(QByteArray& out, std::uint16_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

void Put32(QByteArray& out, std::uint32_t value) {
    Put16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    Put16(out, static_cast<std::uint16_t>(value >> 16));
}

// A BITMAPINFOHEADER twice the picture's height (colour rows, then mask rows), the colours
// as BGRA bottom row first, then the mask: a set bit where the picture is fully clear, each
// row padded to four bytes.
QByteArray Bitmap(const QImage& picture) {
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    const int size = argb.width();
    const int maskRow = (size + 31) / 32 * 4;
    QByteArray out;
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(size));
    Put32(out, static_cast<std::uint32_t>(2 * size));
    Put16(out, 1);   // planes
    Put16(out, 32);  // bits per pixel
    Put32(out, 0);   // uncompressed
    Put32(out, static_cast<std::uint32_t>(size * size * 4 + size * maskRow));
    for (int i = 0; i < 4; ++i) Put32(out, 0);  // resolution and palette: none
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) Put32(out, argb.pixel(x, y));
    }
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < size; ++x) {
            if (qAlpha(argb.pixel(x, y)) == 0)
                row[x / 8] = static_cast<char>(row[x / 8] | 0x80 >> x % 8);
        }
        out += row;
    }
    return out;
}

QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

}  // namespace

QByteArray EncodePng(const QImage& image) { return Encoded(image, "PNG"); }

QByteArray EncodeBmp(const QImage& image) {
    return Encoded(image.convertToFormat(QImage::Format_RGB32), "BMP");
}

QByteArray EncodeIco(const std::vector<QImage>& sizes) {
    QByteArray directory, images;
    Put16(directory, 0);  // reserved
    Put16(directory, 1);  // an icon, not a cursor
    Put16(directory, static_cast<std::uint16_t>(sizes.size()));
    const int firstImage = 6 + 16 * static_cast<int>(sizes.size());
    for (const QImage& picture : sizes) {
        const int size = picture.width();
        const QByteArray image = size >= 256 ? EncodePng(picture) : Bitmap(picture);
        directory += static_cast<char>(size >= 256 ? 0 : size);  // 0 stands for 256
        directory += static_cast<char>(size >= 256 ? 0 : size);
        directory += '\0';     // no palette
        directory += '\0';     // reserved
        Put16(directory, 1);   // planes
        Put16(directory, 32);  // bits per pixel
        Put32(directory, static_cast<std::uint32_t>(image.size()));
        Put32(directory, static_cast<std::uint32_t>(firstImage + images.size()));
        images += image;
    }
    return directory + images;
}

}  // namespace quintel::cardart
