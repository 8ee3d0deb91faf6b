// SPDX-License-Identifier: MIT
// Keys as the X server sends them, held down and pressed in quick succession: one press, one
// action. Run on a virtual X display (on_display.sh), keys sent by xdotool.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QTest>
#include <set>

#include "draws.h"
#include "fakes.h"
#include "main_window.h"
#include "record_worker.h"
#include "wait.h"

namespace quintel {
namespace {

using testkit::Becomes;
using testkit::Eventually;

// The presses of Return that reach the program, the X server's repeats of a held key among them,
// each counted once however far it travels up the window's controls.
class ReturnPresses : public QObject {
public:
    ReturnPresses() { QCoreApplication::instance()->installEventFilter(this); }
    ~ReturnPresses() override { QCoreApplication::instance()->removeEventFilter(this); }
    std::size_t Count() const { return times_.size(); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return) times_.insert(key->timestamp());
        }
        return false;
    }

private:
    std::set<quint64> times_;
};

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

    // Held, with the analysis beside the game: the repeats the server sends meanwhile deal nothing
    // more, and exchange nothing.
    ASSERT_TRUE(KeysHandled());
    const ReturnPresses presses;
    ASSERT_TRUE(Keys({"keydown", "Return"}));
    // Held until the server has sent its repeats.
    EXPECT_TRUE(Eventually([&] { return presses.Count() >= 10; }))
        << "ten presses of the held Return, the server's repeats; came " << presses.Count();
    ASSERT_TRUE(Keys({"keyup", "Return"}));
    ASSERT_TRUE(Keys({"key", "F3"}));  // closes the analysis once every Return is handled
    ASSERT_TRUE(Eventually(
        [this] { return form_.findChild<QWidget*>(QStringLiteral("AnalysisWindow")) == nullptr; }));
    EXPECT_EQ(form_.Label2->text(), QString("2100"));
    EXPECT_TRUE(form_.Label3->isVisible());  // the exchange is awaited
}

}  // namespace
}  // namespace quintel
