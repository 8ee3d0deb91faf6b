// SPDX-License-Identifier: MIT
// Decoding the embedded card faces, and the cards' German names.
#include "card_pictures.h"

#include <QResource>
#include <utility>

#include "card.h"
#include "jpeg_decoder.h"

namespace quintel {

QString CardName(int n) {
    static const char* const kSuits[] = {"Herz", "Karo", "Pik", "Kreuz"};
    static const char* const kRanks[] = {"Zwei", "Drei", "Vier", "Fünf", "Sechs", "Sieben", "Acht",
                                         "Neun", "Zehn", "Bube", "Dame", "König", "Ass"};
    return QString::fromUtf8(kSuits[(n - 1) % 4]) + u' ' +
           QString::fromUtf8(kRanks[CardRank(n) - 1]);
}

QImage DecodeCardFace(int n, QByteArrayView jpeg) {
    const QString what = QStringLiteral("Das Kartenbild %1 (%2)").arg(n).arg(CardName(n));
    RgbImage rgb;
    try {
        rgb = DecodeJpeg(reinterpret_cast<const unsigned char*>(jpeg.data()),
                         static_cast<std::size_t>(jpeg.size()));
    } catch (const JpegError& error) {
        throw JpegError((what + QStringLiteral(" ist beschädigt: ")).toStdString() + error.what());
    }
    if (rgb.width != kPictureWidth || rgb.height != kPictureHeight) {
        throw JpegError(QStringLiteral("%1 ist %2 × %3 Pixel groß statt %4 × %5.")
                            .arg(what)
                            .arg(rgb.width)
                            .arg(rgb.height)
                            .arg(kPictureWidth)
                            .arg(kPictureHeight)
                            .toStdString());
    }
    // The window's own pixel format: the pixmap then takes the pixels over as they are.
    return QImage(rgb.pixels.data(), rgb.width, rgb.height, rgb.width * 3, QImage::Format_RGB888)
        .convertToFormat(QImage::Format_RGB32);
}

CardFaces DecodeCardFaces() {
    CardFaces faces;
    for (int n = 1; n <= 52; ++n) {
        // Stored uncompressed, so the resource's bytes are the JPEG stream itself; a missing
        // one has no bytes and fails to decode.
        const QResource file(QStringLiteral(":/cards/%1.jpg").arg(n, 2, 10, QLatin1Char('0')));
        faces[n - 1] =
            DecodeCardFace(n, QByteArrayView(file.data(), file.isValid() ? file.size() : 0));
    }
    return faces;
}

CardPictures ToPictures(CardFaces faces) {
    CardPictures pictures;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        pictures[i] = QPixmap::fromImage(std::move(faces[i]));
    }
    return pictures;
}

}  // namespace quintel
