// SPDX-License-Identifier: MIT
// The rule the front ends fit their font by, over faces whose letters are all of one width.
#include "text_fit.h"

#include <gtest/gtest.h>

namespace quintel {
namespace {

// A face in which every letter is `width` pixels wide and the ink fills `height` rows.
MeasureText Even(int width, int height = kTextHeight) {
    return [width, height](std::string_view text) {
        return TextExtent{0, 0, width * static_cast<int>(text.size()), height};
    };
}

int Same(int pixels) { return pixels; }

// The widest even face in which every text fits.
int WidestFit() {
    int width = 1;
    while (TextsFit(Even(width + 1), Same, 0)) ++width;
    return width;
}

TEST(TextFit, ButtonsAreMeasuredWithoutTheirMnemonic) {
    EXPECT_EQ(DrawnCaption(Described(ControlId::Button1).text), "Start");
    EXPECT_EQ(DrawnCaption(Described(ControlId::Button2).text), "Tauschen");
}

TEST(TextFit, EveryTextIsMeasuredInEveryCaptionItCanShow) {
    const std::vector<std::string> results = CaptionsOf(ControlId::Label4);
    EXPECT_EQ(results.front(), Described(ControlId::Label4).text);
    EXPECT_NE(std::find(results.begin(), results.end(), "Sie haben nichts"), results.end());
    EXPECT_NE(std::find(results.begin(), results.end(), "Farbstraße"), results.end());
    const std::vector<std::string> credits = CaptionsOf(ControlId::Label2);
    EXPECT_NE(std::find(credits.begin(), credits.end(), "999999"), credits.end());
    EXPECT_EQ(CaptionsOf(ControlId::Label9).size(), 1u);
}

TEST(TextFit, ATextMustStayClearOfItsNeighbourAndInsideItsLine) {
    const int widest = WidestFit();
    ASSERT_GE(widest, 1);
    EXPECT_FALSE(TextsFit(Even(widest + 1), Same, 0));
    // Twice the density, twice the room.
    EXPECT_TRUE(TextsFit(
        Even(2 * widest, 2 * kTextHeight), [](int p) { return 2 * p; }, 0));
    EXPECT_FALSE(TextsFit(
        Even(2 * widest + 2, 2 * kTextHeight), [](int p) { return 2 * p; }, 0));
    // Ink below the line, or above it, does not fit.
    EXPECT_FALSE(TextsFit(Even(widest, kTextHeight + 1), Same, 0));
    EXPECT_FALSE(TextsFit(
        [](std::string_view) {
            return TextExtent{0, -1, 1, kTextHeight};
        },
        Same, 0));
}

// A face a little wider than the layout's, in which only the text with the least room to spare
// does not fit, is found out at its first measure: the fit of a face that is too wide costs the
// start little.
TEST(TextFit, ATextWithTheLeastRoomIsMeasuredFirst) {
    // Each text's own caption as wide as the layout draws it, plus `wider` pixels; every other
    // caption one pixel wide.
    const auto layoutPlus = [](int wider, int& measured) {
        return [wider, &measured](std::string_view text) {
            ++measured;
            for (const ControlDescription& entry : kControls) {
                if (entry.kind == Kind::Text && entry.text == text) {
                    return TextExtent{0, 0, entry.bounds.width + wider, kTextHeight};
                }
            }
            return TextExtent{0, 0, 1, kTextHeight};
        };
    };
    int measured = 0;
    int wider = 0;
    while (TextsFit(layoutPlus(wider + 1, measured), Same, 0)) ++wider;
    measured = 0;
    EXPECT_FALSE(TextsFit(layoutPlus(wider + 1, measured), Same, 0));
    EXPECT_EQ(measured, 1);
}

TEST(TextFit, TakesTheFirstFaceTheSystemHasAtTheLargestSizeThatFits) {
    const int widest = WidestFit();
    // Letters as wide as the size asks for: in face 0 that fit would take a size far too small;
    // face 1 is missing; face 2 fits at a size a pixel or two below the largest; face 3 at any.
    const MeasureIn faces = [widest](int face, int pixels) -> MeasureText {
        if (face == 1) return {};
        if (face == 0) return Even(widest * 100);
        if (face == 2) return Even(pixels + widest - kFontPixels + 2);
        return Even(1);
    };
    const FittedFont fitted = FitFont(4, faces, Same, 0);
    EXPECT_TRUE(fitted.fits);
    EXPECT_EQ(fitted.face, 2);
    EXPECT_EQ(fitted.pixels, kFontPixels - 2);

    const FittedFont none = FitFont(2, faces, Same, 0);
    EXPECT_FALSE(none.fits);
    EXPECT_EQ(none.face, 0);  // the last face there is, at the smallest size
    EXPECT_EQ(none.pixels, kSmallestFontPixels);
}

TEST(TextFit, AButtonsCaptionKeepsItsMarginsInsideTheButton) {
    EXPECT_TRUE(TextsFit(Even(1, 1), Same, 0));
    EXPECT_FALSE(TextsFit(Even(1, 1), Same, kClientWidth));
}

}  // namespace
}  // namespace quintel
