// SPDX-License-Identifier: MIT
// The main window driven as a player drives it: layout, states, pictures, keys, rules, errors.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <set>
#include <vector>

#include "application.h"
#include "best_play_figures.h"
#include "card_places.h"
#include "card_texts.h"
#include "fakes.h"
#include "main_window.h"
#include "pages.h"
#include "pay_table.h"
#include "record.h"
#include "record_worker.h"
#include "rules_text.h"
#include "shown.h"
#include "wait.h"

namespace quintel {
namespace {

using quintel::testkit::Becomes;
using quintel::testkit::Eventually;
using quintel::testkit::Expected;
using quintel::testkit::kDealtZeros;
using quintel::testkit::kThreeKings;
using quintel::testkit::kZeros;
using quintel::testkit::NothingHands;
using quintel::testkit::ScriptedRandom;

CardPictures& Pictures() {
    static CardPictures pictures;
    return pictures;
}

// A store of its own for every test, in a folder that goes away with it.
class TempStore {
public:
    TempStore() { qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8()); }
    QString Path(const QString& name) const { return dir_.filePath(name); }
    SettingsRecordStore store;
    RecordWorker record{store};

private:
    QTemporaryDir dir_;
};

class WindowTest : public ::testing::Test {
protected:
    void Create(std::vector<std::uint32_t> draws) {
        random_ = std::make_unique<ScriptedRandom>(std::move(draws));
        form_ = std::make_unique<TForm1>(*random_, temp_.record, Pictures());
    }

    void Show() {
        form_->show();
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    }

    void Check(const Expected& want) const {
        const TForm1& f = *form_;
        EXPECT_EQ(f.Button1->isEnabled(), want.button1);
        EXPECT_EQ(f.Button2->isEnabled(), want.button2);
        for (const TCheckBox* box :
             {f.CheckBox1, f.CheckBox2, f.CheckBox3, f.CheckBox4, f.CheckBox5}) {
            EXPECT_EQ(box->isEnabled(), want.boxes) << box->objectName().toStdString();
            EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
        }
        EXPECT_EQ(f.Label3->isVisibleTo(&f), want.label3);
        EXPECT_EQ(f.Label8->isVisibleTo(&f), want.label8);
        EXPECT_EQ(f.Label11->isVisibleTo(&f), want.label8);  // how to go on, once lost
        EXPECT_EQ(f.Label2->text().toStdString(), want.label2);
        EXPECT_EQ(f.Label4->text().toStdString(), want.label4);
        EXPECT_EQ(f.Label6->text().toStdString(), want.label6);
        // The record follows from the worker once it is stored, some moments after the click.
        EXPECT_TRUE(Becomes([&] { return f.Label10->text().toStdString(); }, want.label10));
        std::set<int> shown;
        for (std::size_t k = 1; k <= want.cards.size(); ++k) {
            const TImage* image = f.Image(want.cards[k - 1]);
            shown.insert(want.cards[k - 1]);
            EXPECT_TRUE(image->isVisibleTo(&f)) << k;
            EXPECT_EQ(image->pos(), QPoint(SlotLeft(static_cast<int>(k)), kSlotTop)) << k;
        }
        for (int n = 1; n <= 52; ++n) {
            if (!shown.contains(n)) {
                EXPECT_FALSE(f.Image(n)->isVisibleTo(&f)) << n;
            }
        }
    }

    // Anywhere on the control, not only on the box at its left end.
    void Tick(TCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(35, 8)); }

    // Alt+S and Alt+T click through animateClick(), which fires some 100 ms later.
    void Press(Qt::Key key) { QTest::keyClick(form_.get(), key, Qt::AltModifier); }

    QMessageBox* Report() const { return form_->findChild<QMessageBox*>(); }
    PageWindow* Rules() const {
        return static_cast<PageWindow*>(form_->findChild<QWidget*>(QStringLiteral("RulesWindow")));
    }

    // A click in the middle of the card frame of hand slot k.
    void ClickCard(int k) {
        QTest::mouseClick(form_.get(), Qt::LeftButton, {}, QPoint(SlotLeft(k) + 35, kSlotTop + 48));
    }

    std::vector<bool> Ticks() const {
        std::vector<bool> ticks;
        for (const TCheckBox* box : Boxes()) ticks.push_back(box->isChecked());
        return ticks;
    }

    std::vector<TCheckBox*> Boxes() const {
        return {form_->CheckBox1, form_->CheckBox2, form_->CheckBox3, form_->CheckBox4,
                form_->CheckBox5};
    }

    // The accessible description of the card shown in hand slot k; empty when none is shown.
    QString CardDescription(int k) const {
        for (int n = 1; n <= 52; ++n) {
            const TImage* image = form_->Image(n);
            if (image->isVisibleTo(form_.get()) && image->pos() == QPoint(SlotLeft(k), kSlotTop)) {
                return QAccessible::queryAccessibleInterface(form_->Image(n))
                    ->text(QAccessible::Description);
            }
        }
        return {};
    }

    void Open(std::vector<std::uint32_t> draws) {
        Create(std::move(draws));
        Show();
    }

    TempStore temp_;
    std::unique_ptr<ScriptedRandom> random_;
    std::unique_ptr<TForm1> form_;
};

TEST_F(WindowTest, StartsWaitingForADealAndShowsTheRecordOnce) {
    Create(kZeros);
    // The record follows the window's first frame on the screen, which a rendering is not: the
    // frame would start Timer1 as it is drawn.
    form_->grab();
    EXPECT_FALSE(form_->Timer1->isActive());
    Check({true, false, false, false, false, "1000", "-", "0", "0", {}});
    Show();
    ASSERT_TRUE(Becomes([&] { return form_->Label10->text(); }, QString("1000")));
    EXPECT_FALSE(form_->Timer1->isActive());  // the idle game has no timer running
    // The start is shown before its write, which lands a moment later.
    ASSERT_TRUE(Becomes([&] { return temp_.store.ReadRecord(); }, 1000));
}

TEST_F(WindowTest, PlaysARoundByMouseAndKeyboard) {
    Open(kZeros);
    ASSERT_TRUE(Eventually([&] { return !form_->Timer1->isActive(); }));

    Press(Qt::Key_T);  // Tauschen is disabled: nothing happens, and no click is under way
    EXPECT_FALSE(form_->Button2->isDown());
    EXPECT_EQ(form_->Label4->text(), QString("-"));

    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    Check(kDealtZeros);

    // Ticks can be set and cleared at will; only their state at Tauschen counts.
    Tick(form_->CheckBox1);
    Tick(form_->CheckBox5);
    Tick(form_->CheckBox5);
    Tick(form_->CheckBox2);
    form_->CheckBox3->setFocus();
    QTest::keyClick(form_->CheckBox3, Qt::Key_Space);
    form_->CheckBox4->setFocus();
    QTest::keyClick(form_->CheckBox4, Qt::Key_Space);
    EXPECT_TRUE(form_->CheckBox4->isChecked());
    EXPECT_FALSE(form_->CheckBox5->isChecked());

    Press(Qt::Key_T);
    ASSERT_TRUE(Becomes([&] { return form_->Label4->text(); }, QString("Drilling")));
    Check({true,
           false,
           false,
           false,
           false,
           "1100",
           "Drilling",
           "200",
           "1100",
           {43, 42, 41, 40, 45}});
    EXPECT_EQ(temp_.store.ReadRecord(), 1100);

    Press(Qt::Key_S);  // the next deal, by keyboard
    ASSERT_TRUE(Becomes([&] { return form_->Label2->text(); }, QString("1000")));
    Check(testkit::kDealtAfterThreeKings);
}

// F2 in every state of the game: only a lost game starts again, as the program does at start-up,
// with the record as it is shown; then a round plays.
TEST_F(WindowTest, F2StartsANewRunOnlyOnceTheGameIsLost) {
    Open(NothingHands());
    ASSERT_TRUE(Becomes([&] { return form_->Label10->text(); }, QString("1000")));
    const auto f2 = [this] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2); };
    f2();  // at start-up
    Check(testkit::kStartUp);

    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    Tick(form_->CheckBox2);
    f2();  // while the exchange is awaited
    EXPECT_TRUE(form_->CheckBox2->isChecked());
    Tick(form_->CheckBox2);
    Check(testkit::kDealtNothing);

    QTest::mouseClick(form_->Button2, Qt::LeftButton);
    for (int round = 2; round <= 10; ++round) {
        f2();  // waiting for a deal, after an exchange
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QTest::mouseClick(form_->Button2, Qt::LeftButton);
    }
    f2();  // at a credit of 0, before the refused deal
    Check(testkit::kSpentOnNothing);

    QTest::mouseClick(form_->Button1, Qt::LeftButton);  // lost
    Check(testkit::kLostOnNothing);
    const int seeds = random_->seeds;
    f2();
    Check(testkit::kStartUp);
    EXPECT_EQ(random_->seeds, seeds);
    EXPECT_EQ(QApplication::focusWidget(), form_->Button1);
    EXPECT_EQ(temp_.store.ReadRecord(), 1000);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // and the new run plays
    Check(testkit::kDealtNothing);
    f2();
    Check(testkit::kDealtNothing);
}

TEST_F(WindowTest, AClickOnACardTicksItsBoxOnlyWhileTheExchangeIsAwaited) {
    Open(kZeros);
    const std::vector<bool> none(5, false);
    for (int k = 1; k <= 5; ++k) ClickCard(k);  // at start-up
    EXPECT_EQ(Ticks(), none);
    EXPECT_TRUE(form_->Button1->isEnabled());

    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    int clicks = 0;
    for (TCheckBox* box : Boxes()) {
        QObject::connect(box, &QCheckBox::clicked, box, [&clicks] { ++clicks; });
    }
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(
            CardDescription(k),
            QString("Ein Klick setzt oder entfernt das Häkchen bei „Karte %1 tauschen“").arg(k));
        ClickCard(k);
        std::vector<bool> want = none;
        want[k - 1] = true;
        EXPECT_EQ(Ticks(), want) << k;
        const QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Boxes()[k - 1]);
        EXPECT_TRUE(box->state().checked) << k;
        ClickCard(k);
        EXPECT_EQ(Ticks(), none) << k;
    }
    EXPECT_EQ(clicks, 10);  // each went through the box's own click

    // A press on one card and a release on another is no click; the space between cards none.
    QTest::mousePress(form_.get(), Qt::LeftButton, {}, QPoint(SlotLeft(1) + 35, 50));
    QTest::mouseRelease(form_.get(), Qt::LeftButton, {}, QPoint(SlotLeft(2) + 35, 50));
    QTest::mouseClick(form_.get(), Qt::LeftButton, {}, QPoint(SlotLeft(2) - 10, 50));
    QTest::mouseClick(form_.get(), Qt::RightButton, {}, QPoint(SlotLeft(3) + 35, 50));
    EXPECT_EQ(Ticks(), none);

    ClickCard(2);
    QTest::mouseClick(form_->Button2, Qt::LeftButton);
    Check(kThreeKings);
    for (int k = 1; k <= 5; ++k) {
        ClickCard(k);  // after the settlement
        EXPECT_TRUE(CardDescription(k).isEmpty()) << k;
    }
    EXPECT_EQ(Ticks(), none);
    EXPECT_EQ(clicks, 11);
}

// Keys 1 to 5, on the main row and on the keypad.
struct DigitKey {
    const char* name;
    Qt::KeyboardModifiers modifiers;
};

void PrintTo(const DigitKey& key, std::ostream* out) { *out << key.name; }

class DigitKeyTest : public WindowTest, public ::testing::WithParamInterface<DigitKey> {};

TEST_P(DigitKeyTest, TogglesTheBoxOfItsSlotWhileTheBoxesAreEnabled) {
    const Qt::KeyboardModifiers modifiers = GetParam().modifiers;
    Open(kZeros);
    for (int k = 1; k <= 5; ++k) QTest::keyClick(form_.get(), Qt::Key(Qt::Key_0 + k), modifiers);
    EXPECT_EQ(Ticks(), std::vector<bool>(5, false));  // the boxes are disabled

    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    for (int k = 1; k <= 5; ++k) {
        // Wherever the focus is: the digits reach the window from every control.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(Qt::Key_0 + k), modifiers);
        std::vector<bool> want(5, false);
        for (int i = 1; i <= k; ++i) want[i - 1] = true;
        EXPECT_EQ(Ticks(), want) << k;
    }
    QTest::keyClick(form_.get(), Qt::Key_3, modifiers);
    EXPECT_EQ(Ticks(), std::vector<bool>({true, true, false, true, true}));
    QTest::keyClick(form_.get(), Qt::Key_6, modifiers);
    QTest::keyClick(form_.get(), Qt::Key_1, modifiers | Qt::ControlModifier);
    EXPECT_EQ(Ticks(), std::vector<bool>({true, true, false, true, true}));
}

INSTANTIATE_TEST_SUITE_P(MainRowAndKeypad, DigitKeyTest,
                         ::testing::Values(DigitKey{"MainRow", Qt::NoModifier},
                                           DigitKey{"Keypad", Qt::KeypadModifier}),
                         [](const ::testing::TestParamInfo<DigitKey>& info) {
                             return std::string(info.param.name);
                         });

// The controls that got the focus, in order: each is a focus event a screen reader speaks.
class FocusLog : public QObject {
public:
    explicit FocusLog(const TForm1& form) {
        for (QWidget* control :
             {static_cast<QWidget*>(form.Button1), static_cast<QWidget*>(form.Button2),
              static_cast<QWidget*>(form.CheckBox1), static_cast<QWidget*>(form.CheckBox2),
              static_cast<QWidget*>(form.CheckBox3), static_cast<QWidget*>(form.CheckBox4),
              static_cast<QWidget*>(form.CheckBox5)}) {
            control->installEventFilter(this);
        }
    }
    std::vector<std::string> Taken() {
        std::vector<std::string> taken;
        taken.swap(taken_);
        return taken;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) taken_.push_back(watched->objectName().toStdString());
        return false;
    }

private:
    std::vector<std::string> taken_;
};

class ReturnKeyTest : public WindowTest, public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(ReturnKeyTest, PressesTheFocusedButtonAndTauschenFromABox) {
    const Qt::Key key = GetParam();
    Open(kZeros);
    ASSERT_TRUE(Eventually([&] { return !form_->Timer1->isActive(); }));
    ASSERT_EQ(QApplication::focusWidget(), form_->Button1);
    FocusLog focus(*form_);
    QTest::keyClick(form_->Button1, key);  // Start
    Check(kDealtZeros);

    // The focus went straight on to the first box: a digit ticks, Return presses Tauschen.
    ASSERT_EQ(QApplication::focusWidget(), form_->CheckBox1);
    EXPECT_EQ(focus.Taken(), std::vector<std::string>{"CheckBox1"});
    QTest::keyClick(form_->CheckBox1, Qt::Key_2);
    QTest::keyClick(form_->CheckBox1, key);
    Check(kThreeKings);

    // Back on Start, straight, past no other box, the next round starts the same way; Tauschen
    // with the focus on it too.
    ASSERT_EQ(QApplication::focusWidget(), form_->Button1);
    EXPECT_EQ(focus.Taken(), std::vector<std::string>{"Button1"});
    QTest::keyClick(form_->Button1, key);
    form_->Button2->setFocus();
    QTest::keyClick(form_->Button2, key);
    EXPECT_EQ(form_->Label2->text(), QString("2300"));  // four kings pay 1300
    EXPECT_EQ(form_->Label4->text(), QString("4 Gleiche"));
}

INSTANTIATE_TEST_SUITE_P(ReturnAndEnter, ReturnKeyTest,
                         ::testing::Values(Qt::Key_Return, Qt::Key_Enter),
                         [](const ::testing::TestParamInfo<Qt::Key>& info) {
                             return std::string(info.param == Qt::Key_Return ? "Return" : "Enter");
                         });

TEST_F(WindowTest, F1ShowsTheRulesBesideTheGameAndEscClosesThem) {
    Open(kZeros);
    ASSERT_TRUE(Eventually([&] { return !form_->Timer1->isActive(); }));
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QTest::keyClick(form_.get(), Qt::Key_3);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    PageWindow* rules = Rules();
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->windowTitle(), QString("Spielregeln"));
    EXPECT_EQ(rules->windowModality(), Qt::NonModal);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(rules));
    // Beside the game, on the screen; the focus stays in the game.
    EXPECT_FALSE(rules->frameGeometry().intersects(form_->frameGeometry()));
    EXPECT_TRUE(form_->screen()->availableGeometry().contains(rules->frameGeometry()));
    ASSERT_TRUE(Becomes([] { return QApplication::focusWidget(); }, form_->CheckBox1));

    // The pay table is the settlement's, row for row.
    const std::vector<PageLine*> table = testkit::PayRows(*rules);
    const auto cell = [&table](int row, int column) {
        return QString::fromStdString(table[row]->Row().cells.at(column));
    };
    for (std::size_t c = 0; c < kPayTable.size(); ++c) {
        const int row = static_cast<int>(c) + 1;
        EXPECT_EQ(cell(row, RulesText::kHandColumn), QString::fromUtf8(kPayTable[c].text));
        EXPECT_EQ(cell(row, RulesText::kWinColumn), QString::number(kPayTable[c].win));
        EXPECT_EQ(cell(row, RulesText::kBestPlayColumn),
                  QString::fromUtf8(kBestPlayFinals[c].percent));
    }
    EXPECT_EQ(cell(0, RulesText::kWinColumn), QString("Gewinn"));

    // Every text can be read by a screen reader and is shown whole.
    QString all;
    for (const QLabel* label : rules->findChildren<QLabel*>()) {
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(const_cast<QLabel*>(label))
                         ->text(QAccessible::Name)
                         .isEmpty());
        const int width = label->wordWrap() ? label->width() : label->sizeHint().width();
        EXPECT_GE(label->width(), width) << label->text().toStdString();
        EXPECT_GE(label->height(), label->heightForWidth(width)) << label->text().toStdString();
        all += label->text() + u'\n';
    }
    for (const PageLine* line : rules->Rows())
        all += QString::fromStdString(line->Row().line) + u'\n';
    for (const char* fact : {"Guthaben von 1000", "setzt 100 vom Guthaben ein", "0 oder darunter",
                             "nur hoch", "weniger als eine Straße", "F1", "F2", "Esc", "1 bis 5",
                             "Eingabetaste", "H", "80,3094 %", "ungesehenen Karten als gleich"}) {
        EXPECT_TRUE(all.contains(QString::fromUtf8(fact))) << fact;
    }
    EXPECT_TRUE(all.contains(QString::fromStdString(RecordPlace())));

    // Esc closes them from the game and from their own window, F1 from either as well.
    QTest::keyClick(form_.get(), Qt::Key_Escape);
    ASSERT_TRUE(Eventually([&] { return Rules() == nullptr; }));
    QTest::keyClick(form_.get(), Qt::Key_F1);
    ASSERT_NE(Rules(), nullptr);
    QTest::keyClick(Rules(), Qt::Key_Escape);
    ASSERT_TRUE(Eventually([&] { return Rules() == nullptr; }));
    QTest::keyClick(form_.get(), Qt::Key_F1);
    ASSERT_NE(Rules(), nullptr);
    QTest::keyClick(form_.get(), Qt::Key_F1);
    ASSERT_TRUE(Eventually([&] { return Rules() == nullptr; }));
    EXPECT_EQ(Ticks(), std::vector<bool>({false, false, true, false, false}));
    QTest::keyClick(form_.get(), Qt::Key_3);
    Check(kDealtZeros);
}

using testkit::MarkedCategory;

TEST_F(WindowTest, TheRulesStayOpenWhileRoundsArePlayedAndMarkEachSettledHand) {
    Open(kZeros);
    ASSERT_TRUE(Eventually([&] { return !form_->Timer1->isActive(); }));
    QTest::keyClick(form_.get(), Qt::Key_F1);
    PageWindow* rules = Rules();
    ASSERT_NE(rules, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(rules));
    ASSERT_TRUE(Becomes([] { return QApplication::focusWidget(); }, form_->Button1));
    EXPECT_EQ(MarkedCategory(*rules), -1);

    // The game plays on by its keys while the rules are open; they change nothing in it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    Check(kThreeKings);
    ASSERT_TRUE(Becomes([&] { return MarkedCategory(*rules); }, static_cast<int>(kThreeOfAKind)));
    EXPECT_EQ(testkit::PayRows(*rules)[kThreeOfAKind + 1]->foregroundRole(),
              QPalette::HighlightedText);

    // The mark stays through the next deal and follows the next settlement.
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    EXPECT_EQ(MarkedCategory(*rules), static_cast<int>(kThreeOfAKind));
    QTest::mouseClick(form_->Button2, Qt::LeftButton);
    EXPECT_EQ(form_->Label4->text(), QString("4 Gleiche"));
    ASSERT_TRUE(Becomes([&] { return MarkedCategory(*rules); }, static_cast<int>(kFourOfAKind)));
    EXPECT_EQ(Rules(), rules);

    // Opened anew, they mark the hand settled last at once.
    rules->close();
    ASSERT_TRUE(Eventually([&] { return Rules() == nullptr; }));
    QTest::keyClick(form_.get(), Qt::Key_F1);
    ASSERT_NE(Rules(), nullptr);
    ASSERT_TRUE(Becomes([&] { return MarkedCategory(*Rules()); }, static_cast<int>(kFourOfAKind)));
}

// What a screen reader meets walking the accessible objects from `top` down: each object's
// name, with its description after a tab where it has one.
void Walk(QAccessibleInterface* top, QStringList& met) {
    for (int i = 0; i < top->childCount(); ++i) {
        QAccessibleInterface* child = top->child(i);
        if (child == nullptr || child->state().invisible) continue;
        const QString description = child->text(QAccessible::Description);
        met << child->text(QAccessible::Name) + (description.isEmpty() ? "" : "\t" + description);
        Walk(child, met);
    }
}

// The game's window is a frame named by its title, as the windows beside it are. Walking it, a
// screen reader meets the cards in view in the order of their frames, left to right, whatever their
// place in the deck, and each box names the card that lies at it; the window draws the cards under
// the frames as before.
TEST_F(WindowTest, AScreenReaderMeetsTheCardsInTheirFramesOrderAndEachBoxNamesItsCard) {
    Open(kZeros);
    ASSERT_TRUE(Eventually([&] { return !form_->Timer1->isActive(); }));  // the record shown
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.get());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QString("Quintel"));
    QTest::keyClick(form_.get(), Qt::Key_F1);  // and so is a window beside it
    ASSERT_NE(Rules(), nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Rules())->role(), QAccessible::Window);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Rules())->text(QAccessible::Name),
              QString("Spielregeln"));
    QTest::keyClick(form_.get(), Qt::Key_F1);
    std::set<QString> cardNames;
    for (int n = 1; n <= 52; ++n) cardNames.insert(QString::fromStdString(CardName(n)));
    const auto metCards = [&] {
        QStringList met;
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface* child = window->child(i);
            const QString name = child->text(QAccessible::Name);
            if (!child->state().invisible && cardNames.contains(name)) met << name;
        }
        return met;
    };
    const auto boxDescriptions = [&] {
        QStringList described;
        for (TCheckBox* box : Boxes()) {
            described << QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description);
        }
        return described;
    };
    const auto names = [](const std::vector<int>& cards) {
        QStringList named;
        for (const int n : cards) named << QString::fromStdString(CardName(n));
        return named;
    };
    EXPECT_EQ(metCards(), QStringList());
    EXPECT_EQ(boxDescriptions(), QStringList({"", "", "", "", ""}));

    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    Check(kDealtZeros);
    EXPECT_EQ(metCards(), names(kDealtZeros.cards));  // 49 .. 45, not as the deck orders them
    EXPECT_EQ(boxDescriptions(), names(kDealtZeros.cards));
    EXPECT_EQ(boxDescriptions()[0], QString::fromUtf8("Herz Ass"));

    Tick(form_->CheckBox2);
    QTest::mouseClick(form_->Button2, Qt::LeftButton);
    Check(kThreeKings);
    EXPECT_EQ(metCards(), names(kThreeKings.cards));
    EXPECT_EQ(boxDescriptions(), names(kThreeKings.cards));
    const QObjectList& children = form_->children();
    for (const int n : kThreeKings.cards) {
        EXPECT_LT(children.indexOf(form_->Image(n)), children.indexOf(form_->Bevel1)) << n;
    }
}

// Each row of the rules' tables is one text of one line, as on Windows, and the row of the hand
// settled last says so; no cell of theirs is met on its own.
TEST_F(WindowTest, EachRowOfTheRulesTablesReadsAsOneLine) {
    Open(kZeros);
    ASSERT_TRUE(Eventually([&] { return !form_->Timer1->isActive(); }));
    QTest::keyClick(form_.get(), Qt::Key_F1);
    ASSERT_NE(Rules(), nullptr);
    const RulesText text = quintel::Rules(RecordPlace());
    const auto met = [&] {
        QStringList all;
        Walk(QAccessible::queryAccessibleInterface(Rules()), all);
        return all;
    };
    QStringList lines{QString::fromStdString(text.payColumnsLine)};
    for (const std::string& line : text.payLines) lines << QString::fromStdString(line);
    for (const RulesText::KeyRow& key : text.keys) lines << QString::fromStdString(key.Line());
    EXPECT_EQ(lines[1], QString::fromUtf8("Sie haben nichts: Gewinn 0, Häufigkeit 27,7702 %"));
    QStringList all = met();
    for (const QString& line : lines) EXPECT_EQ(all.count(line), 1) << line.toStdString();
    for (const char* cell : {"Gewinn", "50", "48,1234 %", "Esc", "Start"}) {
        EXPECT_FALSE(all.contains(QString::fromUtf8(cell))) << cell;
    }
    for (const QWidget* line : Rules()->Rows()) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(const_cast<QWidget*>(line))->role(),
                  QAccessible::StaticText);
    }

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(Becomes([&] { return MarkedCategory(*Rules()); }, static_cast<int>(kThreeOfAKind)));
    all = met();
    const QString drilling = lines[kThreeOfAKind + 1];
    EXPECT_EQ(drilling, QString::fromUtf8("Drilling: Gewinn 200, Häufigkeit 7,2415 %"));
    EXPECT_EQ(all.count(drilling + "\tzuletzt bewertet"), 1);
    EXPECT_EQ(all.filter("\tzuletzt bewertet").size(), 1);
}

// Where the rules window goes for a main window at (254, 148) of 495 x 225 on screens of
// several sizes: to its right, else below it, else where most of it can be seen.
TEST_F(WindowTest, TheRulesOpenBesideTheMainWindowNeverOverIt) {
    Open(kZeros);
    const QRect main(254, 148, 495, 225);
    struct Row {
        const char* name;
        QRect screen;
        bool right, below;  // whether it stands to the right of or below the main window
    };
    const Row rows[] = {
        {"wide screen", {0, 0, 1920, 1080}, true, false},
        {"narrow tall screen", {0, 0, 900, 1400}, false, true},
        // No place holds it whole: below, cut in its height alone.
        {"small screen", {0, 0, 800, 600}, false, true},
    };
    for (const Row& row : rows) {
        const std::unique_ptr<PageWindow> rules = testkit::RulesWindow(form_.get());
        rules->PlaceBeside(main, nullptr, row.screen);
        const QRect placed = rules->frameGeometry();
        EXPECT_FALSE(placed.intersects(main)) << row.name;
        EXPECT_TRUE(row.screen.contains(placed)) << row.name;
        EXPECT_EQ(placed.left() > main.right(), row.right) << row.name;
        EXPECT_EQ(placed.top() > main.bottom() && !row.right, row.below) << row.name;
        if (row.right) {
            EXPECT_EQ(placed.top(), main.top()) << row.name;
        }
        if (row.below) {
            EXPECT_EQ(placed.left(), main.left()) << row.name;
        }
    }
}

// The relative luminance of a colour, as the contrast ratio is measured.
double Luminance(QRgb rgb) {
    const auto linear = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The pixels where a control's grab with the focus differs from one without it, and the least
// contrast any of them has against the window's background.
struct FocusMark {
    int pixels = 0;
    double contrast = 0;
};

FocusMark MarkOf(const QImage& focused, const QImage& plain, QRgb background) {
    FocusMark mark{0, 100};
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (focused.pixel(x, y) == plain.pixel(x, y)) continue;
            ++mark.pixels;
            mark.contrast = std::min(mark.contrast, Contrast(focused.pixel(x, y), background));
        }
    }
    return mark;
}

TEST_F(WindowTest, TheFocusIsMarkedFromTheStartAndAfterASingleReturn) {
    Open(kZeros);
    ASSERT_TRUE(Eventually([&] { return !form_->Timer1->isActive(); }));
    const QRgb background = form_->palette().color(QPalette::Button).rgb();
    const auto grab = [](QWidget* control) { return control->grab().toImage(); };

    // Before any key, Start has the focus and shows it: a ring of two pixels all round, inside
    // the button's outline.
    ASSERT_EQ(QApplication::focusWidget(), form_->Button1);
    const QImage startFocused = grab(form_->Button1);
    form_->CheckBox1->setEnabled(true);
    form_->CheckBox1->setFocus();
    FocusMark mark = MarkOf(startFocused, grab(form_->Button1), background);
    EXPECT_GE(mark.pixels, 2 * 2 * (73 + 23) - 16);
    EXPECT_GE(mark.contrast, 3.0);
    form_->Button1->setFocus();
    form_->CheckBox1->setEnabled(false);

    // One Return deals, and the first box, which takes the focus, shows it: a ring of two
    // pixels on the 13 x 13 box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), form_->CheckBox1);
    const QImage boxFocused = grab(form_->CheckBox1);
    form_->Button2->setFocus();
    mark = MarkOf(boxFocused, grab(form_->CheckBox1), background);
    EXPECT_GE(mark.pixels, 2 * 4 * 11);
    EXPECT_GE(mark.contrast, 3.0);
}

TEST_F(WindowTest, TheRulesCloseWithTheirButton) {
    Open(kZeros);
    QTest::keyClick(form_.get(), Qt::Key_F1);
    ASSERT_NE(Rules(), nullptr);
    auto* close = Rules()->findChild<QPushButton*>();
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), QString("Schließen"));
    close->click();
    ASSERT_TRUE(Eventually([&] { return Rules() == nullptr; }));
    Check(testkit::kStartUp);
}

// A window beside the game, clicked into and closed there: its close reaches the controller, and
// the focus that the controller gives back (its tests try every way of closing) reaches the box
// that had it, where Return goes on.
class FocusBackTest : public WindowTest {
protected:
    // After a deal, with the focus on that box: the window that `key` opens, clicked into.
    void ClickInto(Qt::Key key, const char* name) {
        Open(kZeros);
        ASSERT_TRUE(Eventually([&] { return !form_->Timer1->isActive(); }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        Had()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), key);
        name_ = name;
        window_ = form_->findChild<QWidget*>(name);
        ASSERT_NE(window_, nullptr) << name;
        // As a click into it makes it: Qt counts a window beside the active one as active too.
        window_->activateWindow();
        ASSERT_TRUE(Eventually([&] { return QApplication::activeWindow() == window_; })) << name;
    }
    void ExpectTheFocusBack() {
        // Gone, as a closed window beside the game is.
        ASSERT_TRUE(Eventually([&] { return form_->findChild<QWidget*>(name_) == nullptr; }))
            << name_;
        ASSERT_TRUE(Becomes([] { return QApplication::focusWidget(); }, Had()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(form_->Label4->text().toStdString(), testkit::kSettledFromThatBox);
    }
    QWidget* Had() const { return Boxes()[testkit::kBoxFocusedBeside - 1]; }

    const char* name_ = "";
    QWidget* window_ = nullptr;
};

TEST_F(FocusBackTest, AfterTheRulesAreClosedByEsc) {
    ASSERT_NO_FATAL_FAILURE(ClickInto(Qt::Key_F1, "RulesWindow"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ExpectTheFocusBack();
}

TEST_F(FocusBackTest, AfterTheAnalysisIsClosedByItsButton) {
    ASSERT_NO_FATAL_FAILURE(ClickInto(Qt::Key_F3, "AnalysisWindow"));
    QTest::keyClick(window_->findChild<QPushButton*>(), Qt::Key_Space);
    ExpectTheFocusBack();
}

TEST_F(WindowTest, EachWindowOperationReachesTheControlItNames) {
    Open(kZeros);
    const auto control = [this](const char* name) { return form_->findChild<QWidget*>(name); };
    const std::pair<Caption, const char*> captions[] = {{Caption::Label2, "Label2"},
                                                        {Caption::Label4, "Label4"},
                                                        {Caption::Label6, "Label6"},
                                                        {Caption::Label10, "Label10"}};
    for (const auto& [label, name] : captions) {
        form_->SetCaption(label, name);
        EXPECT_EQ(static_cast<QLabel*>(control(name))->text(), QString(name));
    }
    const std::pair<Control, const char*> controls[] = {
        {Control::Button1, "Button1"},     {Control::Button2, "Button2"},
        {Control::CheckBox1, "CheckBox1"}, {Control::CheckBox2, "CheckBox2"},
        {Control::CheckBox3, "CheckBox3"}, {Control::CheckBox4, "CheckBox4"},
        {Control::CheckBox5, "CheckBox5"}};
    const auto states = [&] {
        std::vector<bool> enabled;
        for (const auto& [which, name] : controls) enabled.push_back(control(name)->isEnabled());
        return enabled;
    };
    for (std::size_t i = 0; i < std::size(controls); ++i) {
        std::vector<bool> want = states();
        want[i] = !want[i];
        form_->SetEnabled(controls[i].first, want[i]);
        EXPECT_EQ(states(), want) << controls[i].second;  // that control and no other
        form_->SetEnabled(controls[i].first, !want[i]);
    }
    const std::pair<Notice, const char*> notices[] = {{Notice::Label3, "Label3"},
                                                      {Notice::Label8, "Label8"}};
    for (const auto& [label, name] : notices) {
        form_->SetVisible(label, true);
        EXPECT_TRUE(control(name)->isVisibleTo(form_.get())) << name;
        form_->SetVisible(label, false);
        EXPECT_FALSE(control(name)->isVisibleTo(form_.get())) << name;
    }
}

TEST_F(WindowTest, ShowCardPictureMovesThenShowsOnlyCards1To52) {
    Open(kZeros);
    for (const testkit::PictureCall& c : testkit::kPictureCalls) {
        form_->ShowCardPicture(c.left, c.top, c.n, c.visible);
    }
    for (int n = 1; n <= 52; ++n) {
        const bool placed = n == 1 || n == 52 || n == 37;
        EXPECT_EQ(form_->Image(n)->isVisible(), placed) << n;
    }
    EXPECT_EQ(form_->Image(1)->pos(), QPoint(24, 8));
    EXPECT_EQ(form_->Image(52)->pos(), QPoint(408, 8));
    EXPECT_EQ(form_->Image(37)->pos(), QPoint(216, 8));

    for (int n = 1; n <= 52; ++n)
        form_->ShowCardPicture(8, 128, static_cast<std::uint8_t>(n), false);
    for (int n = 1; n <= 52; ++n) {
        EXPECT_FALSE(form_->Image(n)->isVisible()) << n;
        EXPECT_EQ(form_->Image(n)->pos(), QPoint(8, 128)) << n;
    }
}

TEST_F(WindowTest, FramesShowTheDealtCardsUnderTheirOutlines) {
    Open(kZeros);
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    const QImage shot = form_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = form_->palette().color(QPalette::Button).rgb();
    const int dealt[] = {49, 48, 47, 46, 45};
    for (int k = 1; k <= 5; ++k) {
        const QImage card =
            form_->Image(dealt[k - 1])->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        const int left = SlotLeft(k);
        // Inside the outline the frame shows the card pixel for pixel.
        EXPECT_EQ(shot.copy(left + 1, kSlotTop + 1, 69, 94), card.copy(1, 1, 69, 94)) << k;
        // The outline is drawn over the card's edge: its top-left pixel is the frame's shade.
        EXPECT_EQ(shot.pixel(left, kSlotTop), form_->palette().color(QPalette::Dark).rgb()) << k;
        // The picture control's spare column shows the window behind it.
        EXPECT_EQ(shot.pixel(left + 72, kSlotTop + 50), background) << k;
    }
}

TEST_F(WindowTest, AnUnwritableStoreIsReportedOnceAndRetriedQuietly) {
    // A file where the settings folder belongs holds no record and cannot be written, not
    // even by root.
    QFile folder(temp_.Path("Orvell"));
    ASSERT_TRUE(folder.open(QIODevice::WriteOnly));
    Open(kZeros);

    ASSERT_TRUE(Eventually([&] { return Report() != nullptr; }));
    QMessageBox* report = Report();
    EXPECT_EQ(report->windowTitle(), QString("Quintel"));
    EXPECT_EQ(report->icon(), QMessageBox::Critical);
    EXPECT_EQ(report->standardButtons(), QMessageBox::Ok);
    EXPECT_EQ(report->text(), QString(kFailedToSetData));
    // The explanation, in German, says what became of the record.
    EXPECT_TRUE(report->informativeText().startsWith(
        QStringLiteral("Der Rekord konnte nicht gespeichert werden.")));
    EXPECT_EQ(form_->Label10->text(), QString("1000"));  // shown before the write failed

    // Timer1 ticks on while the report is open, and the ticks wait for it.
    int ticks = 0;
    QObject::connect(form_->Timer1, &QTimer::timeout, form_.get(), [&ticks] { ++ticks; });
    ASSERT_TRUE(Eventually([&] { return ticks >= 2; })) << "two ticks with the report open";
    EXPECT_EQ(form_->findChildren<QMessageBox*>().size(), 1);
    report->button(QMessageBox::Ok)->click();
    ASSERT_TRUE(Eventually([&] { return Report() == nullptr; }));
    // After it was closed, the step is tried again and fails, quietly: the pause after it grew.
    const int pause = form_->Timer1->interval();
    ASSERT_TRUE(Eventually([&] {
        return form_->Timer1->isActive() && form_->Timer1->interval() > pause;
    })) << "a failed try after the report, from a pause of "
        << pause << " ms";
    EXPECT_EQ(Report(), nullptr);
    // Between two tries, not while one is on the worker.
    ASSERT_TRUE(Eventually([&] { return form_->Timer1->isActive(); }));
    EXPECT_GE(form_->Timer1->interval(), 100);  // retrying, but not every millisecond

    // A settlement's failure answers a click: each one is reported, and the game goes on.
    for (int round = 1; round <= 2; ++round) {
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QTest::mouseClick(form_->Button2, Qt::LeftButton);
        ASSERT_TRUE(Eventually([&] { return Report() != nullptr; })) << round;
        EXPECT_EQ(form_->Label4->text(), QString("4 Gleiche"));
        EXPECT_EQ(form_->Label10->text(), QString("1000"));  // a record not stored is not shown
        EXPECT_TRUE(form_->Button1->isEnabled());
        Report()->button(QMessageBox::Ok)->click();
        ASSERT_TRUE(Eventually([&] { return Report() == nullptr; }));
    }
}

// A round by keys alone, a report's OK between: Return goes on after it.
TEST_F(WindowTest, AfterAReportTheFocusIsBackWhereItWas) {
    QFile folder(temp_.Path("Orvell"));
    ASSERT_TRUE(folder.open(QIODevice::WriteOnly));
    Open(kZeros);
    const auto closeReport = [this] {
        EXPECT_TRUE(Eventually([&] { return Report() != nullptr && Report()->isActiveWindow(); }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(Eventually([&] { return Report() == nullptr; }));
    };
    closeReport();  // the first tick's
    ASSERT_TRUE(Becomes([] { return QApplication::focusWidget(); }, form_->Button1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(form_->Label2->text(), QString("900"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(form_->Label4->text(), QString("4 Gleiche"));
    closeReport();  // the settlement's
    ASSERT_TRUE(Becomes([] { return QApplication::focusWidget(); }, form_->Button1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(form_->Label2->text(), QString("2100"));
}

TEST_F(WindowTest, WindowHasItsCaptionPlaceAndFixedSize) {
    Open(kZeros);
    EXPECT_EQ(form_->windowTitle(), QString("Quintel"));
    EXPECT_EQ(form_->pos(), QPoint(254, 148));
    EXPECT_EQ(form_->size(), QSize(495, 225));
    EXPECT_EQ(form_->minimumSize(), form_->maximumSize());
    const Qt::WindowFlags flags = form_->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_EQ(form_->backgroundRole(), QPalette::Button);
    // Set once the first frame is out.
    ASSERT_TRUE(Eventually([&] { return !form_->windowIcon().isNull(); }));
}

struct Placed {
    const char* name;
    QRect bounds;
};

// The layout. Labels size themselves to their text, so their widths check the font:
// each must come out at the width the layout was drawn for.
const Placed kLayout[] = {
    {"Bevel1", {24, 8, 71, 96}},
    {"Bevel2", {120, 8, 71, 96}},
    {"Bevel3", {216, 8, 71, 96}},
    {"Bevel4", {312, 8, 71, 96}},
    {"Bevel5", {408, 8, 71, 96}},
    {"Bevel6", {8, 184, 129, 26}},
    {"Bevel7", {352, 182, 129, 26}},
    {"Label1", {18, 192, 47, 13}},
    {"Label2", {88, 192, 24, 13}},
    {"Label3", {160, 142, 189, 13}},
    // FreeSans's hyphen is a pixel wider than the layout's.
    {"Label4", {8, 160, 4, 13}},
    {"Label5", {360, 189, 52, 13}},
    {"Label6", {432, 189, 6, 13}},
    {"Label8", {208, 142, 89, 13}},
    {"Label9", {8, 212, 82, 13}},
    {"Label10", {96, 212, 6, 13}},
    {"Label11", {208, 160, 171, 13}},
    {"Button1", {160, 184, 75, 25}},
    {"CheckBox1", {53, 112, 44, 17}},
    {"CheckBox2", {150, 112, 43, 17}},
    {"CheckBox3", {248, 112, 41, 17}},
    {"CheckBox4", {344, 112, 41, 17}},
    {"CheckBox5", {440, 112, 41, 17}},
    {"Button2", {256, 184, 75, 25}},
};

TEST_F(WindowTest, ControlsStandWhereTheLayoutPutsThem) {
    ASSERT_TRUE(HasLayoutFont())
        << "the widths are FreeSans's: scripts/setup installs fonts-freefont-ttf";
    Open(kZeros);
    for (const Placed& p : kLayout) {
        const auto* control = form_->findChild<QWidget*>(p.name);
        ASSERT_NE(control, nullptr) << p.name;
        EXPECT_EQ(control->geometry(), p.bounds) << p.name;
    }
    EXPECT_EQ(form_->Label7->text(), QString("Quintel ") + QCoreApplication::applicationVersion());
    EXPECT_LE(form_->Label7->geometry().right(), 482);
    for (int n = 1; n <= 52; ++n) EXPECT_EQ(form_->Image(n)->size(), QSize(73, 97)) << n;
}

// The ink of a label's text, drawn without any clip, lies wholly inside the label.
void ExpectFits(const TLabel* label) {
    QImage ink(400, 40, QImage::Format_RGB32);
    ink.fill(Qt::white);
    QPainter painter(&ink);
    painter.setFont(label->font());
    painter.drawText(ink.rect(), Qt::AlignLeft | Qt::AlignTop, label->text());
    painter.end();
    QRect inked;
    for (int y = 0; y < ink.height(); ++y) {
        for (int x = 0; x < ink.width(); ++x) {
            if (ink.pixel(x, y) != qRgb(255, 255, 255)) inked |= QRect(x, y, 1, 1);
        }
    }
    EXPECT_FALSE(inked.isEmpty()) << label->objectName().toStdString();
    EXPECT_TRUE(label->rect().contains(inked))
        << label->objectName().toStdString() << ": " << label->text().toStdString();
}

TEST_F(WindowTest, EveryTextFitsItsPlace) {
    Open(kZeros);
    form_->Label3->show();  // shown in turn in the game; each must fit on its own
    form_->Label8->show();
    for (const TLabel* label :
         {form_->Label1, form_->Label2, form_->Label3, form_->Label4, form_->Label5, form_->Label6,
          form_->Label7, form_->Label8, form_->Label9, form_->Label10}) {
        ExpectFits(label);
    }
    // Neighbours in a row keep apart.
    EXPECT_LT(form_->Label1->geometry().right(), form_->Label2->x());
    EXPECT_LT(form_->Label5->geometry().right(), form_->Label6->x());
    EXPECT_LT(form_->Label9->geometry().right(), form_->Label10->x());

    // A result text grows to the right from the left edge and stays in the window.
    for (const char* text : {"Sie haben nichts", "Straße", "Farbstraße", "Full House"}) {
        form_->SetCaption(Caption::Label4, text);
        EXPECT_EQ(form_->Label4->text(), QString::fromUtf8(text));
        EXPECT_EQ(form_->Label4->x(), 8);
        ExpectFits(form_->Label4);
    }
}

TEST_F(WindowTest, DrawingAndTabOrderFollowTheLayout) {
    Open(kZeros);
    const QObjectList& children = form_->children();
    const auto index = [&](const QObject* child) { return children.indexOf(child); };
    for (int n = 1; n <= 52; ++n) EXPECT_LT(index(form_->Image(n)), index(form_->Bevel1)) << n;
    EXPECT_LT(index(form_->Label10), index(form_->Button1));

    const std::vector<QWidget*> tabs = {form_->Button1,   form_->CheckBox1, form_->CheckBox2,
                                        form_->CheckBox3, form_->CheckBox4, form_->CheckBox5,
                                        form_->Button2};
    EXPECT_EQ(QApplication::focusWidget(), form_->Button1);  // the first in tab order
    for (QWidget* w : tabs) w->setEnabled(true);
    for (std::size_t i = 1; i < tabs.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), tabs[i]) << i;
    }
}

TEST_F(WindowTest, EveryControlHasAGermanAccessibleName) {
    Open(kZeros);
    const auto name = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    };
    for (QWidget* child : form_->findChildren<QWidget*>()) {
        EXPECT_FALSE(name(child).isEmpty()) << child->objectName().toStdString();
    }
    EXPECT_EQ(name(form_->CheckBox1), QString("Karte 1 tauschen"));
    EXPECT_EQ(name(form_->CheckBox5), QString("Karte 5 tauschen"));
    EXPECT_EQ(name(form_->Button2), QString("Tauschen"));
    EXPECT_EQ(name(form_->Image(33)), QString("Herz Zehn"));
    EXPECT_EQ(name(form_->Image(51)), QString("Pik Ass"));
}

}  // namespace
}  // namespace quintel
