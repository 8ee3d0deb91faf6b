// SPDX-License-Identifier: MIT
// Decoding the embedded card faces at the screen's scale.
#include "card_pictures.h"

#include <QResource>
#include <utility>

#include "card_texts.h"
#include "jpeg_decoder.h"

namespace quintel {

int PictureScale(qreal devicePixelRatio) { return devicePixelRatio > 1 ? 2 : 1; }

QByteArrayView EmbeddedFace(int n, int scale) {
    const QString folder = scale == 1 ? QStringLiteral(":/cards/") : QStringLiteral(":/cards/2x/");
    // Stored uncompressed, so the resource's bytes are the JPEG stream itself.
    const QResource file(folder + QStringLiteral("%1.jpg").arg(n, 2, 10, QLatin1Char('0')));
    return QByteArrayView(file.data(), file.isValid() ? file.size() : 0);
}

QImage DecodeCardFace(int n, int scale, QByteArrayView jpeg) {
    RgbImage rgb;
    try {
        rgb = DecodeJpeg(reinterpret_cast<const unsigned char*>(jpeg.data()),
                         static_cast<std::size_t>(jpeg.size()));
    } catch (const JpegError& error) {
        throw JpegError(DamagedFaceMessage(n, error.what()));
    }
    if (rgb.width != kPictureWidth * scale || rgb.height != kPictureHeight * scale) {
        throw JpegError(MisfitFaceMessage(n, rgb.width, rgb.height, scale));
    }
    // The window's own pixel format: the pixmap then takes the pixels over as they are.
    return QImage(rgb.pixels.data(), rgb.width, rgb.height, rgb.width * 3, QImage::Format_RGB888)
        .convertToFormat(QImage::Format_RGB32);
}

CardPictures::CardPictures(Source source) : source_(std::move(source)) {}

QPixmap CardPictures::Picture(int n, qreal devicePixelRatio) const {
    const int scale = PictureScale(devicePixelRatio);
    QPixmap picture = QPixmap::fromImage(DecodeCardFace(n, scale, source_(n, scale)));
    picture.setDevicePixelRatio(scale);
    return picture;
}

}  // namespace quintel
