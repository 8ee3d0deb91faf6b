// SPDX-License-Identifier: MIT
// Decoding the embedded card faces, and the cards' German names.
#include "card_pictures.h"

#include <QFile>
#include <QImage>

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

QPixmap DecodeCardPicture(int n, const QByteArray& jpeg) {
    const QString what = QStringLiteral("Das Kartenbild %1 (%2)").arg(n).arg(CardName(n));
    RgbImage rgb;
    try {
        rgb = DecodeJpeg(reinterpret_cast<const unsigned char*>(jpeg.constData()),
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
    const QImage image(rgb.pixels.data(), rgb.width, rgb.height, rgb.width * 3,
                       QImage::Format_RGB888);
    return QPixmap::fromImage(image);  // copies the pixels before rgb goes away
}

CardPictures LoadCardPictures() {
    CardPictures pictures;
    for (int n = 1; n <= 52; ++n) {
        QFile file(QStringLiteral(":/cards/%1.jpg").arg(n, 2, 10, QLatin1Char('0')));
        file.open(QIODevice::ReadOnly);  // a missing resource reads as empty, which fails below
        pictures[n - 1] = DecodeCardPicture(n, file.readAll());
    }
    return pictures;
}

}  // namespace quintel
