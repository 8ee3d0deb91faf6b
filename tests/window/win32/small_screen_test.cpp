// SPDX-License-Identifier: MIT
// The Win32 window at 192 pixels per inch on a screen of 1280 x 800, where it would hang past
// the right edge at the layout's place: moved just enough to fit, with the rules and the
// analysis window beside it.
#include <gtest/gtest.h>

#include "driver.h"
#include "fakes.h"

namespace quintel {
namespace {

RECT Frame(HWND window) {
    RECT frame;
    GetWindowRect(window, &frame);
    return frame;
}

bool Within(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool Apart(const RECT& a, const RECT& b) {
    RECT overlap;
    return !IntersectRect(&overlap, &a, &b);
}

TEST(Win32SmallScreen, TheWindowIsMovedJustEnoughToFitAndTheOthersStandBesideIt) {
    testkit::ShownWindow shown;
    TForm1& form = shown.form;
    ASSERT_EQ(form.Dpi(), 192u);
    ASSERT_TRUE(testkit::PumpUntil(form, [&form] { return !form.Timer1.Active(); }));

    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(form.Handle(), MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT work = monitor.rcWork;
    const RECT game = Frame(form.Handle());
    const int width = game.right - game.left;
    const int height = game.bottom - game.top;
    // At the layout's place it would not fit across, but fits down.
    ASSERT_GT(Scaled(kWindowLeft, 192) + width, work.right);
    ASSERT_LE(Scaled(kWindowTop, 192) + height, work.bottom);
    EXPECT_EQ(game.right, work.right);
    EXPECT_EQ(game.top, Scaled(kWindowTop, 192));

    testkit::Key(form, VK_F1);
    ASSERT_NE(form.Rules(), nullptr);
    const RECT rules = Frame(form.Rules()->Handle());
    EXPECT_TRUE(Within(rules, work));
    EXPECT_TRUE(Apart(rules, game));
    testkit::Key(form, VK_F3);
    ASSERT_NE(form.Analysis(), nullptr);
    const RECT analysis = Frame(form.Analysis()->Handle());
    EXPECT_TRUE(Within(analysis, work));
    EXPECT_TRUE(Apart(analysis, game));
    EXPECT_TRUE(Apart(analysis, rules));
}

}  // namespace
}  // namespace quintel
