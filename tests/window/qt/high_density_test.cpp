// SPDX-License-Identifier: MIT
// The window on a screen of two device pixels to one shows the cards drawn at twice the size,
// pixel for pixel, and follows a move to a screen of another ratio.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <memory>

#include "card_pictures.h"
#include "card_places.h"
#include "draws.h"
#include "fakes.h"
#include "main_window.h"
#include "wait.h"

namespace quintel {
namespace {

constexpr int kDealt[] = {49, 48, 47, 46, 45};  // what draws of 0 deal

class HighDensityWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::screens().size(), 2);
        ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
        form_ = std::make_unique<TForm1>(random_, record_, pictures_);
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
    }

    // The inside of each frame, where its outline leaves the card in view, against the card
    // decoded at `scale`, both in device pixels of a screen of that ratio.
    void ExpectFramesShowTheDrawingAt(int scale) const {
        const QImage shot = form_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shot.size(), QSize(495, 225) * scale);
        const QRect inside(scale, scale, (71 - 2) * scale, (96 - 2) * scale);
        for (int k = 1; k <= 5; ++k) {
            const int n = kDealt[k - 1];
            const QImage card = DecodeCardFace(n, scale, EmbeddedFace(n, scale));
            EXPECT_EQ(shot.copy(inside.translated(SlotLeft(k) * scale, kSlotTop * scale)),
                      card.copy(inside))
                << "slot " << k;
        }
    }

    testkit::ScriptedRandom random_{testkit::kZeros};
    testkit::MemoryRecord store_;
    InlineRecordService record_{store_};
    CardPictures pictures_;
    std::unique_ptr<TForm1> form_;
};

TEST_F(HighDensityWindow, FramesShowTheCardsDrawnAtTwiceTheSize) {
    ASSERT_EQ(form_->devicePixelRatioF(), 2.0);
    ExpectFramesShowTheDrawingAt(2);
    // The positions stay in the window's own pixels.
    EXPECT_EQ(form_->Image(kDealt[0])->geometry(), QRect(24, 8, 73, 97));
}

TEST_F(HighDensityWindow, FollowsAMoveToAScreenOfAnotherRatio) {
    form_->windowHandle()->setScreen(QGuiApplication::screens().at(1));
    ASSERT_TRUE(testkit::Becomes([&] { return form_->devicePixelRatioF(); }, 1.0));
    ExpectFramesShowTheDrawingAt(1);
    form_->windowHandle()->setScreen(QGuiApplication::screens().at(0));
    ASSERT_TRUE(testkit::Becomes([&] { return form_->devicePixelRatioF(); }, 2.0));
    ExpectFramesShowTheDrawingAt(2);
}

}  // namespace
}  // namespace quintel
