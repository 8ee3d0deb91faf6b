// SPDX-License-Identifier: MIT
// The Win32 window on a screen of 192 pixels per inch: every place and size doubled, the font
// with them, and the cards drawn at twice the size in their frames, pixel for pixel.
#include <gtest/gtest.h>

#include "driver.h"
#include "fakes.h"

namespace quintel {
namespace {

TEST(Win32HighDensity, DoublesEveryPlaceAndShowsTheCardsAtTwiceTheSize) {
    testkit::ShownWindow shown;
    TForm1& form = shown.form;
    ASSERT_EQ(form.Dpi(), 192u);
    ASSERT_TRUE(testkit::PumpUntil(form, [&form] { return !form.Timer1.Active(); }));

    RECT client;
    GetClientRect(form.Handle(), &client);
    EXPECT_EQ(client.right, 990);
    EXPECT_EQ(client.bottom, 450);
    RECT outer;
    GetWindowRect(form.Handle(), &outer);
    EXPECT_EQ(outer.left, 508);
    EXPECT_EQ(outer.top, 296);
    const RECT button = testkit::Placed(form.Button1);
    EXPECT_EQ(button.left, 320);
    EXPECT_EQ(button.top, 368);
    EXPECT_EQ(button.right - button.left, 150);
    EXPECT_EQ(button.bottom - button.top, 50);
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(form.Label9, WM_GETFONT, 0, 0)), sizeof font,
               &font);
    // Twice the layout's 11 pixels, or a little less in a face of the family that is wider.
    EXPECT_LE(font.lfHeight, -20);
    EXPECT_GE(font.lfHeight, -22);
    const RECT label = testkit::Placed(form.Label9);
    EXPECT_EQ(label.left, 16);
    EXPECT_EQ(label.bottom - label.top, 26);
    // The text's own width, about doubled: in the layout's face, or one of its family where that
    // has no size for this screen.
    EXPECT_GT(label.right - label.left, 2 * 82 * 9 / 10);
    EXPECT_LE(label.right - label.left, 2 * 82 * 105 / 100);
    EXPECT_LT(label.right, testkit::Placed(form.Label10).left);

    testkit::Click(form, form.Button1);
    EXPECT_EQ(testkit::Placed(form.Image(49)).left, 48);
    testkit::ExpectFramesShowTheCards(form, {49, 48, 47, 46, 45}, 2);
}

}  // namespace
}  // namespace quintel
