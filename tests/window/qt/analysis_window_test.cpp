// SPDX-License-Identifier: MIT
// The analysis window on Qt: beside the game and the rules window, never over either; following
// each settlement; its rows and its verdict as a screen reader reads and hears them.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <vector>

#include "card_texts.h"
#include "draws.h"
#include "fakes.h"
#include "main_window.h"
#include "page_window.h"
#include "pages.h"
#include "wait.h"
#include "window_placement.h"

namespace quintel {
namespace {

using testkit::Becomes;
using testkit::Eventually;

using testkit::kZeros;  // every deal is AH KC KS KD KH, whose best hold keeps all five

CardPictures& Pictures() {
    static CardPictures pictures;
    return pictures;
}

class AnalysisWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        form_ = std::make_unique<TForm1>(random_, record_, Pictures());
        form_->show();
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
        ASSERT_TRUE(Eventually([&] { return !form_->Timer1->isActive(); }));
    }
    void Key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    // A round by keys: Start, the boxes of these slots, Tauschen.
    void Round(std::vector<Qt::Key> digits) {
        Key(Qt::Key_Return);
        for (const Qt::Key digit : digits) Key(digit);
        Key(Qt::Key_Return);
    }
    PageWindow* Analysis() const {
        return static_cast<PageWindow*>(
            form_->findChild<QWidget*>(QStringLiteral("AnalysisWindow")));
    }
    QWidget* Rules() const { return form_->findChild<QWidget*>(QStringLiteral("RulesWindow")); }

    static QString Verdict(const PageWindow& analysis) { return analysis.Lines().front()->text(); }

    testkit::ScriptedRandom random_{kZeros};
    testkit::MemoryRecord store_;
    InlineRecordService record_{store_};
    std::unique_ptr<TForm1> form_;
};

TEST_F(AnalysisWindowTest, OpensBesideTheGameAndTheRulesAndFollowsEachSettlement) {
    EXPECT_EQ(Analysis(), nullptr) << "made before it was asked for";
    Key(Qt::Key_F3);
    PageWindow* analysis = Analysis();
    ASSERT_NE(analysis, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(analysis));
    EXPECT_EQ(analysis->windowTitle(), QString("Analyse"));
    EXPECT_EQ(analysis->windowModality(), Qt::NonModal);
    EXPECT_FALSE(analysis->frameGeometry().intersects(form_->frameGeometry()));
    ASSERT_TRUE(Becomes([] { return QApplication::focusWidget(); }, form_->Button1));
    EXPECT_EQ(Verdict(*analysis), QString("Noch keine Runde bewertet"));

    // The game plays on by its keys; each settlement shows up at once.
    Round({});
    EXPECT_EQ(Verdict(*analysis), QString("Runde 1 – Beste Wahl"));
    Round({Qt::Key_2});
    EXPECT_EQ(Verdict(*analysis), QString("Runde 2 – Kosten: 1055,32"));
    PageLine* mine = analysis->Rows()[1 + AnalysisText::kShownHolds];
    EXPECT_EQ(QAccessible::queryAccessibleInterface(mine)->role(), QAccessible::StaticText);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(mine)->text(QAccessible::Name),
              QString::fromUtf8("Halten Herz Ass, Pik König, Karo König, Herz König; Erwartung "
                                "244,68; Rang 3; Ihre Wahl"));
    EXPECT_EQ(mine->Row().cells.at(2), "Tauschen");
    EXPECT_TRUE(mine->Row().marked);
    Key(Qt::Key_Return);  // the next deal: the analysis stays on the round before
    EXPECT_EQ(Verdict(*analysis), QString("Runde 2 – Kosten: 1055,32"));
    Key(Qt::Key_Return);

    // The rules open beside both, and the analysis opened again beside the game and the rules.
    Key(Qt::Key_F1);
    ASSERT_NE(Rules(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Rules()));
    EXPECT_FALSE(Rules()->frameGeometry().intersects(form_->frameGeometry()));
    EXPECT_FALSE(Rules()->frameGeometry().intersects(analysis->frameGeometry()));
    Key(Qt::Key_F3);
    ASSERT_TRUE(Eventually([&] { return Analysis() == nullptr; }));
    Key(Qt::Key_F3);
    ASSERT_NE(Analysis(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Analysis()));
    EXPECT_FALSE(Analysis()->frameGeometry().intersects(form_->frameGeometry()));
    EXPECT_FALSE(Analysis()->frameGeometry().intersects(Rules()->frameGeometry()));
    EXPECT_EQ(Verdict(*Analysis()), QString("Runde 3 – Beste Wahl"));

    // F3 and Esc close it from its own window; Esc in the game closes both.
    QTest::keyClick(Analysis(), Qt::Key_Escape);
    ASSERT_TRUE(Eventually([&] { return Analysis() == nullptr; }));
    Key(Qt::Key_F3);
    QTest::keyClick(Analysis(), Qt::Key_F3);
    ASSERT_TRUE(Eventually([&] { return Analysis() == nullptr; }));
    Key(Qt::Key_F3);
    QTest::keyClick(form_.get(), Qt::Key_Escape);
    ASSERT_TRUE(Eventually([&] { return Analysis() == nullptr && Rules() == nullptr; }));
}

// On a wide screen both stand in a row to the right of the game, at its top.
TEST_F(AnalysisWindowTest, StandsBesideTheRulesBesideTheGame) {
    const QRect screen(0, 0, 1920, 1080);
    const QRect main(254, 148, 495, 225);
    const std::unique_ptr<PageWindow> analysis = testkit::AnalysisWindow(form_.get());
    analysis->PlaceBeside(main, nullptr, screen);
    EXPECT_EQ(analysis->frameGeometry().left(), main.right() + 1 + kRulesGap);
    EXPECT_EQ(analysis->frameGeometry().top(), main.top());
    const QRect rules(main.right() + 1 + kRulesGap, main.top(), 460, 900);
    analysis->PlaceBeside(main, &rules, screen);
    EXPECT_FALSE(analysis->frameGeometry().intersects(main));
    EXPECT_FALSE(analysis->frameGeometry().intersects(rules));
    EXPECT_TRUE(screen.contains(analysis->frameGeometry()));
    EXPECT_EQ(analysis->frameGeometry().top(), main.top());
}

// A screen reader is told of a new accessible name as it is set: the verdict's changes with
// every settlement, its round number included, also when two verdicts in a row agree.
TEST_F(AnalysisWindowTest, NamesEachVerdictForAScreenReader) {
    Key(Qt::Key_F3);
    ASSERT_NE(Analysis(), nullptr);
    QLabel* verdict = Analysis()->Lines().front();
    const auto name = [verdict] {
        return QAccessible::queryAccessibleInterface(verdict)->text(QAccessible::Name);
    };
    EXPECT_EQ(name(), QString("Noch keine Runde bewertet"));
    Round({});
    EXPECT_EQ(name(), QString("Runde 1 – Beste Wahl"));
    Round({Qt::Key_1});
    EXPECT_EQ(name(), QString("Runde 2 – Beste Wahl"));
    Round({Qt::Key_2});
    EXPECT_EQ(name(), QString("Runde 3 – Kosten: 1055,32"));
    EXPECT_EQ(verdict->text(), name());
}

// Every text a cell can hold fits its column, less the inset on each side, in the face the
// window is drawn in, also a face wider than the layout's: each card's name in the headings'
// bold face, the hold's words, the rank, the largest expected win, the mark of the player's
// hold, and the tally's labels and largest share.
TEST_F(AnalysisWindowTest, EveryCellFitsItsColumn) {
    const QFont face = QApplication::font();
    QFont wider(QStringLiteral("DejaVu Sans"));
    wider.setPixelSize(kFontPixels);
    for (const QFont& font : {face, wider}) {
        QApplication::setFont(font);
        const std::unique_ptr<PageWindow> analysis = testkit::AnalysisWindow(form_.get());
        QApplication::setFont(face);
        const std::string name = font.family().toStdString();
        const QFont plain = analysis->Rows().back()->font();
        QFont bold = plain;
        bold.setBold(true);
        std::vector<int> grid;
        for (const PageColumn& column : analysis->Rows().front()->Columns()) {
            grid.push_back(column.width);
        }
        std::vector<int> tally;
        for (const PageColumn& column : analysis->Rows().back()->Columns()) {
            tally.push_back(column.width);
        }
        ASSERT_EQ(grid.size(), std::size_t{kHandSize + 3});
        const auto fits = [](const QFont& in, const std::string& text, int column) {
            return QFontMetrics(in).horizontalAdvance(QString::fromStdString(text)) <= column - 4;
        };
        for (int n = 1; n <= 52; ++n) {
            for (int k = 1; k <= kHandSize; ++k) {
                EXPECT_TRUE(fits(bold, CardName(n), grid[k])) << name << ", " << CardName(n);
            }
        }
        for (const char* word : {"Halten", "Tauschen"}) {
            EXPECT_TRUE(fits(plain, word, grid[1])) << name << ", " << word;
        }
        EXPECT_TRUE(fits(bold, "Rang", grid[0])) << name;
        EXPECT_TRUE(fits(plain, "32", grid[0])) << name;
        EXPECT_TRUE(fits(plain, "Erwartung 5000,00", grid[kHandSize + 1])) << name;
        EXPECT_TRUE(fits(plain, "Ihre Wahl", grid[kHandSize + 2])) << name;
        for (const char* label : {"Runden", "Mit bester Wahl", "Kosten der übrigen", "Ausgezahlt",
                                  "Wert Ihrer Wahl", "Bei bester Wahl"}) {
            EXPECT_TRUE(fits(plain, label, tally[0])) << name << ", " << label;
        }
        EXPECT_TRUE(fits(plain, "5000,00 % der Einsätze", tally[1])) << name;
    }
}

// Both windows beside a point at the screen's corner, on screens that cut the window in neither
// direction, only in its height or only in its width: a scroll bar shows only where the
// screen cuts, and the other bar's room is added, so that the page is whole in that direction.
TEST_F(AnalysisWindowTest, ScrollOnlyWhereTheScreenCutsThem) {
    const QRect point(0, 0, 1, 1);
    const int beyond = 1 + kRulesGap;  // the room to the point's right and below it starts here
    struct Cut {
        const char* name;
        bool height, width;
    };
    const Cut cuts[] = {
        {"nothing cut", false, false}, {"height cut", true, false}, {"width cut", false, true}};
    for (const bool rules : {true, false}) {
        for (const Cut& cut : cuts) {
            const auto placed = [&](const QRect& screen) {
                std::unique_ptr<PageWindow> window = rules ? testkit::RulesWindow(form_.get())
                                                           : testkit::AnalysisWindow(form_.get());
                window->PlaceBeside(point, nullptr, screen);
                return window;
            };
            const QSize whole = placed(QRect(0, 0, 4000, 4000))->frameGeometry().size();
            // 100 pixels short in the direction cut, 100 to spare in the other.
            const std::unique_ptr<PageWindow> window =
                placed(QRect(0, 0, beyond + whole.width() + (cut.width ? -100 : 100),
                             beyond + whole.height() + (cut.height ? -100 : 100)));
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
            const auto* scroll = window->findChild<QScrollArea*>();
            const std::string name = std::string(rules ? "rules, " : "analysis, ") + cut.name;
            EXPECT_EQ(scroll->verticalScrollBar()->isVisible(), cut.height) << name;
            EXPECT_EQ(scroll->horizontalScrollBar()->isVisible(), cut.width) << name;
        }
    }
}

// Both windows cut in their height and, the analysis, in its width, clicked into: the scroll
// area has the focus, and scrolls by the arrows a line, by Page Up and Page Down what is in
// view, by Home and End to the top and the end. The keys that close them still do.
TEST_F(AnalysisWindowTest, ScrollByTheKeysOfAScrolledPage) {
    const QRect point(0, 0, 1, 1);
    for (const bool rules : {true, false}) {
        // Opened by the game, whose keys reach the page through the controller.
        Key(rules ? Qt::Key_F1 : Qt::Key_F3);
        PageWindow* window = rules ? static_cast<PageWindow*>(Rules()) : Analysis();
        ASSERT_NE(window, nullptr);
        window->PlaceBeside(point, nullptr, QRect(0, 0, 4000, 4000));
        const QSize whole = window->frameGeometry().size();
        window->PlaceBeside(point, nullptr,
                            QRect(0, 0, whole.width() + (rules ? 100 : -100), whole.height() / 3));
        // As a click into it makes it: Qt counts a window beside the active one as active too.
        window->activateWindow();
        ASSERT_TRUE(Eventually([&] { return QApplication::activeWindow() == window; }));
        auto* scroll = window->findChild<QScrollArea*>();
        ASSERT_EQ(QApplication::focusWidget(), scroll);
        const QScrollBar* bar = scroll->verticalScrollBar();
        const int line = bar->singleStep();
        const int seen = bar->pageStep();
        const int end = bar->maximum();
        ASSERT_GT(end, seen + 2 * line);
        struct Step {
            Qt::Key key;
            int at;
        };
        for (const Step& step :
             {Step{Qt::Key_Down, line}, Step{Qt::Key_Down, 2 * line}, Step{Qt::Key_Up, line},
              Step{Qt::Key_PageDown, line + seen}, Step{Qt::Key_PageUp, line},
              Step{Qt::Key_End, end}, Step{Qt::Key_Down, end}, Step{Qt::Key_Home, 0},
              Step{Qt::Key_Up, 0}}) {
            QTest::keyClick(QApplication::focusWidget(), step.key);
            EXPECT_EQ(bar->value(), step.at) << (rules ? "rules, " : "analysis, ") << step.key;
        }
        if (!rules) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            EXPECT_EQ(scroll->horizontalScrollBar()->value(), line);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
            EXPECT_EQ(scroll->horizontalScrollBar()->value(), 0);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        ASSERT_TRUE(Eventually([&] { return Rules() == nullptr && Analysis() == nullptr; }));
    }
    for (const Qt::Key key : {Qt::Key_F1, Qt::Key_F3, Qt::Key_Escape}) {
        const bool isRules = key != Qt::Key_F3;
        QTest::keyClick(form_.get(), isRules ? Qt::Key_F1 : Qt::Key_F3);
        QWidget* window = isRules ? Rules() : Analysis();
        ASSERT_NE(window, nullptr);
        window->activateWindow();
        ASSERT_TRUE(Eventually([&] { return QApplication::activeWindow() == window; }));
        ASSERT_EQ(QApplication::focusWidget(), window->findChild<QScrollArea*>());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), key);
        ASSERT_TRUE(Eventually([&] { return Rules() == nullptr && Analysis() == nullptr; })) << key;
        ASSERT_TRUE(Becomes([] { return QApplication::focusWidget(); }, form_->Button1));
    }
}

}  // namespace
}  // namespace quintel
