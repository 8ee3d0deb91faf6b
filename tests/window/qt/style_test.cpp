// SPDX-License-Identifier: MIT
// The window's style and texts against Qt's own: what they draw as Qt does.
#include "style.h"

#include <gtest/gtest.h>
#include <qdrawutil.h>

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>

#include "controls.h"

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

// A text draws its caption as a QLabel of its place draws it, and is as wide as the caption.
TEST(Text, LooksAsAQLabelOfItsCaption) {
    QWidget window;
    window.resize(kClientWidth, kClientHeight);
    TLabel text(&window, Described(ControlId::Label9));
    QLabel label(&window);
    label.setTextFormat(Qt::PlainText);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (const char* caption : {"Aktueller Rekord:", "Straße", "999999", "Full House"}) {
        text.SetCaption(QString::fromUtf8(caption));
        label.setText(text.text());
        label.setGeometry(text.geometry());
        EXPECT_EQ(text.width(), text.fontMetrics().horizontalAdvance(text.text())) << caption;
        EXPECT_TRUE(text.grab().toImage() == label.grab().toImage()) << caption;
    }
}

}  // namespace
}  // namespace quintel
