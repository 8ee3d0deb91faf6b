// SPDX-License-Identifier: MIT
// Keys as the X server sends them, held down and pressed in quick succession: one press, one
// action. Run on a virtual X display (on_display.sh), keys sent by xdotool.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QTest>

#include "draws.h"
#include "fakes.h"
#include "main_window.h"
#include "record_worker.h"
#include "wait.h"

namespace quintel {
namespace {

using testkit::Becomes;
using testkit::Eventually;

// xdotool's keys, to the window that has the keys.
bool Keys(const QStringList& arguments) { return QProcess::execute("xdotool", arguments) == 0; }

class HeldKeys : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
            GTEST_SKIP() << "needs an X display";
        }
        form_.show();
        form_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
        ASSERT_TRUE(Becomes([this] { return form_.Label10->text(); }, QString("1000")));
    }
    // Every key sent so far has been handled once F3's analysis window is open: the X server
    // delivers them in order.
    ::testing::AssertionResult KeysHandled() {
        if (!Keys({"key", "F3"})) return ::testing::AssertionFailure() << "xdotool failed";
        return Eventually([this] {
            return form_.findChild<QWidget*>(QStringLiteral("AnalysisWindow")) != nullptr;
        });
    }

    testkit::ScriptedRandom random_{testkit::kZeros};
    testkit::MemoryRecord store_;
    RecordWorker record_{store_};
    CardPictures pictures_;
    TForm1 form_{random_, record_, pictures_};
};

TEST_F(HeldKeys, TwoQuickPressesAreTwoAndAHeldKeyActsOnce) {
    // Return on Start deals, Return on the first box exchanges: four kings.
    ASSERT_TRUE(Keys({"key", "--delay", "0", "Return", "Return"}));
    ASSERT_TRUE(Becomes([this] { return form_.Label4->text(); }, QString("4 Gleiche")));
    EXPECT_EQ(form_.Label2->text(), QString("2200"));

    // Held for a second and a half, with the analysis beside the game: the repeats the server
    // sends meanwhile deal nothing more, and exchange nothing.
    ASSERT_TRUE(KeysHandled());
    ASSERT_TRUE(Keys({"keydown", "Return"}));
    QTest::qWait(1500);  // how long the player holds it
    ASSERT_TRUE(Keys({"keyup", "Return"}));
    ASSERT_TRUE(Keys({"key", "F3"}));  // closes the analysis once every Return is handled
    ASSERT_TRUE(Eventually(
        [this] { return form_.findChild<QWidget*>(QStringLiteral("AnalysisWindow")) == nullptr; }));
    EXPECT_EQ(form_.Label2->text(), QString("2100"));
    EXPECT_TRUE(form_.Label3->isVisible());  // the exchange is awaited
}

}  // namespace
}  // namespace quintel
