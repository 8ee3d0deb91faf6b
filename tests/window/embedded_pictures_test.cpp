// SPDX-License-Identifier: MIT
// The embedded card faces: all decode, a damaged or misfit stream is a clear error, names.
#include "card_pictures.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>

#include "jpeg_decoder.h"

namespace quintel {
namespace {

QByteArray Embedded(const char* path) {
    QFile file(QString::fromLatin1(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return file.readAll();
}

TEST(CardPictures, AllFacesAreEmbeddedAtTheirSize) {
    for (const QPixmap& picture : ToPictures(DecodeCardFaces())) {
        EXPECT_EQ(picture.size(), QSize(71, 96));
    }
}

QByteArray JpegOfSize(int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(Qt::white);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return data;
}

struct BadStream {
    const char* name;
    QByteArray (*data)();  // made when the test runs: the resources are there by then
    const char* says;      // part of the message
};

QByteArray Face() { return Embedded(":/cards/07.jpg"); }

class DamagedPicture : public testing::TestWithParam<BadStream> {};

TEST_P(DamagedPicture, IsAnErrorNamingTheCard) {
    try {
        DecodeCardFace(7, GetParam().data());
        FAIL() << "no error";
    } catch (const JpegError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Kartenbild 7 (Pik Drei)"), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().says), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Streams, DamagedPicture,
    testing::Values(
        BadStream{"Empty", [] { return QByteArray(); }, "beschädigt"},
        BadStream{"Truncated", [] { return Face().left(Face().size() / 2); }, "beschädigt"},
        BadStream{"Garbage", [] { return QByteArray(600, 'x'); }, "beschädigt"},
        // The end of the scan overwritten: libjpeg only warns and would guess its way on.
        BadStream{"ScanDamaged",
                  [] {
                      return Face().left(Face().size() - 200) + QByteArray(198, '\xff') +
                             Face().right(2);
                  },
                  "beschädigt"},
        BadStream{"WrongSize", [] { return JpegOfSize(72, 96); }, "72 × 96"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CardNames, AreGermanSuitThenRank) {
    const std::pair<int, const char*> names[] = {
        {1, "Herz Zwei"},   {2, "Karo Zwei"},  {3, "Pik Zwei"},  {4, "Kreuz Zwei"},
        {14, "Karo Fünf"},  {33, "Herz Zehn"}, {39, "Pik Bube"}, {46, "Karo König"},
        {44, "Kreuz Dame"}, {51, "Pik Ass"},   {52, "Kreuz Ass"}};
    for (const auto& [n, name] : names) EXPECT_EQ(CardName(n), QString::fromUtf8(name)) << n;
}

}  // namespace
}  // namespace quintel
