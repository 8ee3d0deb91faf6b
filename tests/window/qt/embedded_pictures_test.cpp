// SPDX-License-Identifier: MIT
// The card faces as the window gets them: embedded at two sizes, decoded only at the scale
// of the screen and only as they are dealt, a damaged or misfit stream a clear error that ends
// the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <ostream>
#include <vector>

#include "card_pictures.h"
#include "draws.h"
#include "fakes.h"
#include "jpeg_decoder.h"
#include "main_window.h"
#include "wait.h"

namespace quintel {
namespace {

struct Ratio {
    const char* name;
    qreal ratio;
    int scale;  // of the drawing the window gets
};

void PrintTo(const Ratio& ratio, std::ostream* out) { *out << ratio.name; }

class EveryRatio : public ::testing::TestWithParam<Ratio> {};

INSTANTIATE_TEST_SUITE_P(Screens, EveryRatio,
                         ::testing::Values(Ratio{"Normal", 1.0, 1}, Ratio{"Fractional", 1.25, 2},
                                           Ratio{"Double", 2.0, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(EveryRatio, EveryFaceIsEmbeddedAndKeepsItsLogicalSize) {
    CardPictures pictures;
    for (int n = 1; n <= 52; ++n) {
        const QPixmap picture = pictures.Picture(n, GetParam().ratio);
        EXPECT_EQ(picture.size(), QSize(71, 96) * GetParam().scale) << n;
        EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(71, 96)) << n;
    }
}

// Embedded faces, with a note of every scale asked for.
struct CountedFaces {
    std::vector<int> scales;
    CardPictures pictures{[this](int n, int scale) {
        scales.push_back(scale);
        return EmbeddedFace(n, scale);
    }};
};

class PictureWindow : public ::testing::Test {
protected:
    void Open(CardPictures& pictures) {
        form_ = std::make_unique<TForm1>(random_, record_, pictures);
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    }

    testkit::ScriptedRandom random_{testkit::kZeros};  // deals 49, 48, 47, 46, 45
    testkit::MemoryRecord store_;
    InlineRecordService record_{store_};
    std::unique_ptr<TForm1> form_;
};

TEST_F(PictureWindow, DecodesOnlyTheDealtFacesAtItsOwnScale) {
    CountedFaces faces;
    Open(faces.pictures);
    ASSERT_EQ(form_->devicePixelRatioF(), 1.0) << "these tests run at a device pixel ratio of 1";
    // The start-up's frames and what follows them, the first tick's record and a paint of every
    // control, wait for no face.
    ASSERT_TRUE(testkit::Becomes([&] { return form_->Label10->text(); }, QString("1000")));
    form_->repaint();
    EXPECT_TRUE(faces.scales.empty()) << faces.scales.size() << " faces decoded before a deal";
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QTest::mouseClick(form_->Button2, Qt::LeftButton);
    EXPECT_EQ(faces.scales.size(), 5u);  // the five in view, nothing exchanged
    EXPECT_EQ(std::count(faces.scales.begin(), faces.scales.end(), 2), 0);
}

TEST_F(PictureWindow, ADamagedFaceIsReportedWhenDealtAndEndsTheProgram) {
    CardPictures pictures([](int n, int scale) {
        return n == 48 ? QByteArrayView("garbage") : EmbeddedFace(n, scale);
    });
    Open(pictures);
    QTest::mouseClick(form_->Button1, Qt::LeftButton);  // deals 49, 48, 47, 46, 45
    ASSERT_TRUE(testkit::Eventually([&] { return form_->findChild<QMessageBox*>() != nullptr; }));
    EXPECT_TRUE(form_->Image(48)->pixmap().isNull()) << "the damaged face is drawn";
    EXPECT_FALSE(form_->Image(49)->pixmap().isNull()) << "the faces beside it are not drawn";
    QMessageBox* report = form_->findChild<QMessageBox*>();
    EXPECT_TRUE(report->text().contains(QStringLiteral("Kartenbild 48 (Kreuz König)")))
        << report->text().toStdString();
    EXPECT_TRUE(report->isModal());
    QTimer::singleShot(0, report, &QMessageBox::accept);
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });  // should the exit not come
    EXPECT_EQ(QCoreApplication::exec(), EXIT_FAILURE);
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
    int scale;
    QByteArray (*data)();  // made when the test runs: the resources are there by then
    const char* says;      // part of the message
};

void PrintTo(const BadStream& stream, std::ostream* out) { *out << stream.name; }

QByteArray Face() { return EmbeddedFace(7, 1).toByteArray(); }

class DamagedPicture : public ::testing::TestWithParam<BadStream> {};

TEST_P(DamagedPicture, IsAnErrorNamingTheCard) {
    try {
        DecodeCardFace(7, GetParam().scale, GetParam().data());
        FAIL() << "no error";
    } catch (const JpegError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Kartenbild 7 (Pik Drei)"), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().says), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Streams, DamagedPicture,
    ::testing::Values(
        BadStream{"Empty", 1, [] { return QByteArray(); }, "beschädigt"},
        BadStream{"Truncated", 1, [] { return Face().left(Face().size() / 2); }, "beschädigt"},
        BadStream{"Garbage", 1, [] { return QByteArray(600, 'x'); }, "beschädigt"},
        // The end of the scan overwritten: libjpeg only warns and would guess its way on.
        BadStream{"ScanDamaged", 1,
                  [] {
                      return Face().left(Face().size() - 200) + QByteArray(198, '\xff') +
                             Face().right(2);
                  },
                  "beschädigt"},
        BadStream{"WrongSize", 1, [] { return JpegOfSize(72, 96); }, "72 × 96"},
        BadStream{"SmallDrawingAtTwiceTheSize", 2, [] { return Face(); },
                  "71 × 96 Pixel groß statt 142 × 192"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quintel
