// SPDX-License-Identifier: MIT
// The window on a screen of 1280 x 800 at 200 % (640 x 400 of its pixels), where it would hang past
// the right edge at the layout's place: moved just enough to fit, with the rules and the analysis
// window beside it.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "draws.h"
#include "fakes.h"
#include "main_window.h"
#include "wait.h"

namespace quintel {
namespace {

TEST(SmallScreen, TheWindowIsMovedJustEnoughToFitAndTheOthersStandBesideIt) {
    testkit::ScriptedRandom random(testkit::kZeros);
    testkit::MemoryRecord store;
    InlineRecordService record(store);
    CardPictures pictures;
    TForm1 form(random, record, pictures);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const QRect screen = form.screen()->availableGeometry();
    const QRect game = form.frameGeometry();
    // At the layout's place it would not fit across, but fits down.
    ASSERT_GT(kWindowLeft + game.width(), screen.right() + 1);
    ASSERT_LE(kWindowTop + game.height(), screen.bottom() + 1);
    EXPECT_EQ(game.right(), screen.right());
    EXPECT_EQ(game.top(), kWindowTop);

    QTest::keyClick(&form, Qt::Key_F1);
    const auto* rules = form.findChild<QWidget*>(QStringLiteral("RulesWindow"));
    ASSERT_NE(rules, nullptr);
    EXPECT_TRUE(screen.contains(rules->frameGeometry()));
    EXPECT_FALSE(rules->frameGeometry().intersects(game));
    QTest::keyClick(&form, Qt::Key_F3);
    const auto* analysis = form.findChild<QWidget*>(QStringLiteral("AnalysisWindow"));
    ASSERT_NE(analysis, nullptr);
    EXPECT_TRUE(screen.contains(analysis->frameGeometry()));
    EXPECT_FALSE(analysis->frameGeometry().intersects(game));
    EXPECT_FALSE(analysis->frameGeometry().intersects(rules->frameGeometry()));
}

}  // namespace
}  // namespace quintel
