// SPDX-License-Identifier: MIT
// quintel-cardart ASSETS: draws the card pictures at two scales, their contact sheets, the
// icon and the installer's picture into ASSETS.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "faces.h"
#include "ico_writer.h"
#include "icon.h"
#include "installer.h"
#include "jpeg_decoder.h"
#include "jpeg_writer.h"

namespace {

using namespace quintel::cardart;

constexpr int kQuality = 94;
// Shapes are drawn this many times larger, then averaged down: exact coverage anti-aliasing.
constexpr int kSupersample = 16;

// A drawing of width x height units, `scale` pixels to the unit.
QImage Render(int width, int height, double scale, QImage::Format format,
              const std::function<void(QPainter&)>& draw) {
    QImage large(qRound(width * scale * kSupersample), qRound(height * scale * kSupersample),
                 format);
    large.fill(Qt::transparent);  // what the drawing leaves out stays clear in the icon
    QPainter painter(&large);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale * kSupersample, scale * kSupersample);
    draw(painter);
    painter.end();
    return large.scaled(qRound(width * scale), qRound(height * scale), Qt::IgnoreAspectRatio,
                        Qt::SmoothTransformation);
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "quintel-cardart: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

// The sheet shows the pictures as the program decodes them.
QImage Decoded(const std::vector<unsigned char>& stream) {
    const quintel::RgbImage rgb = quintel::DecodeJpeg(stream.data(), stream.size());
    return QImage(rgb.pixels.data(), rgb.width, rgb.height, rgb.width * 3, QImage::Format_RGB888)
        .copy();
}

// Rows two .. ace, columns hearts, diamonds, spades, clubs; the back beside the twos. On the
// window's background, as the game shows them.
QImage ContactSheet(const std::vector<QImage>& faces, const QImage& back, int scale) {
    const int gap = 6 * scale;
    auto cell = [&](int index) { return gap + index * (gap + back.width()); };
    auto row = [&](int index) { return gap + index * (gap + back.height()); };
    QImage sheet(cell(5), row(13), QImage::Format_RGB32);
    sheet.fill(kWindowBackground);
    QPainter painter(&sheet);
    for (int card = 1; card <= 52; ++card) {
        painter.drawImage(cell((card - 1) % 4), row((card - 1) / 4), faces[card - 1]);
    }
    painter.drawImage(cell(4), row(0), back);
    return sheet;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quintel-cardart ASSETS-FOLDER\n");
        return 2;
    }
    const QDir assets(QString::fromLocal8Bit(argv[1]));
    if (!assets.mkpath("cards/2x") || !assets.mkpath("icon") || !assets.mkpath("installer")) {
        std::fprintf(stderr, "quintel-cardart: cannot create folders in %s\n", argv[1]);
        return 1;
    }
    // Each picture at its own size and at twice it, for screens of two device pixels to one.
    for (int scale : {1, 2}) {
        const QString folder = scale == 1 ? "cards/" : "cards/2x/";
        auto card = [&](const QString& name, const std::function<void(QPainter&)>& draw) {
            const std::vector<unsigned char> stream = EncodeJpeg(
                Render(kCardWidth, kCardHeight, scale, QImage::Format_RGB32, draw), kQuality);
            Write(assets.filePath(folder + name + ".jpg"),
                  QByteArray(reinterpret_cast<const char*>(stream.data()),
                             static_cast<qsizetype>(stream.size())));
            return Decoded(stream);
        };
        std::vector<QImage> faces;
        for (int n = 1; n <= 52; ++n) {
            faces.push_back(card(QString("%1").arg(n, 2, 10, QChar('0')),
                                 [n](QPainter& painter) { DrawFace(painter, n); }));
        }
        const QImage back = card("back", DrawBack);
        Write(assets.filePath(folder + "sheet.png"), EncodePng(ContactSheet(faces, back, scale)));
    }
    auto icon = [](int size) {
        return Render(32, 32, size / 32.0, QImage::Format_ARGB32_Premultiplied, DrawIcon);
    };
    // 32 px for the window, the larger ones for the desktop's icon theme, 192 and 512 for the
    // web page's manifest (the sizes browsers ask for to install it).
    for (int size : {32, 64, 128, 192, 256, 512}) {
        const QString name =
            size == 32 ? "icon/quintel.png" : QString("icon/quintel-%1.png").arg(size);
        Write(assets.filePath(name), EncodePng(icon(size)));
    }
    // Windows takes the window's, the taskbar's and the folders' icons from the one file.
    Write(assets.filePath("icon/quintel.ico"),
          EncodeIco({icon(16), icon(32), icon(48), icon(256)}));
    Write(assets.filePath("icon/quintel.svg"), IconSvg());
    Write(assets.filePath("installer/welcome.bmp"),
          EncodeBmp(Render(kInstallerWidth, kInstallerHeight, 1, QImage::Format_RGB32,
                           DrawInstallerPicture)));
    return 0;
}
