// SPDX-License-Identifier: MIT
// The window's style against the platform's: what it draws as that style does.
#include "style.h"

#include <gtest/gtest.h>
#include <qdrawutil.h>

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QStyleOption>

namespace quintel {
namespace {

// A frame as the window's frames are, drawn at `ratio` device pixels to one, a little off the
// image's corner, by `draw`.
template <typename Draw>
QImage Drawn(qreal ratio, const QStyleOptionFrame& frame, Draw draw) {
    const QSize size(frame.rect.right() + 4, frame.rect.bottom() + 4);
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(frame.palette.color(QPalette::Button));
    QPainter painter(&image);
    draw(painter);
    return image;
}

class SunkenFrame : public testing::TestWithParam<qreal> {};

TEST_P(SunkenFrame, LooksAsThePlatformsStyleDrawsIt) {
    QStyleOptionFrame frame;
    frame.rect = QRect(3, 2, 71, 97);
    frame.palette = QApplication::palette();
    frame.state = QStyle::State_Enabled | QStyle::State_Sunken;
    frame.frameShape = QFrame::Panel;
    frame.lineWidth = 1;
    ControlStyle style;
    const QImage ours = Drawn(GetParam(), frame, [&](QPainter& painter) {
        style.drawControl(QStyle::CE_ShapedFrame, &frame, &painter, nullptr);
    });
    const QImage platforms = Drawn(GetParam(), frame, [&](QPainter& painter) {
        qDrawShadePanel(&painter, frame.rect, frame.palette, true, frame.lineWidth);
    });
    EXPECT_TRUE(ours == platforms);
}

INSTANTIATE_TEST_SUITE_P(Scales, SunkenFrame, testing::Values(1.0, 1.5, 2.0, 3.0));

}  // namespace
}  // namespace quintel
