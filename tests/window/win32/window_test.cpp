// SPDX-License-Identifier: MIT
// The Win32 window driven as a player drives it: layout, states, pictures, keys, rules, reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "best_play_figures.h"
#include "card_places.h"
#include "card_texts.h"
#include "driver.h"
#include "fakes.h"
#include "pay_table.h"
#include "record_worker.h"
#include "shown.h"

namespace quintel {
namespace {

using namespace std::chrono_literals;
using testkit::Checked;
using testkit::Expected;
using testkit::kDealtZeros;
using testkit::kThreeKings;
using testkit::kZeros;
using testkit::NothingHands;
using testkit::Placed;
using testkit::Text;

CardPictures& Pictures() {
    static CardPictures pictures;
    return pictures;
}

class Win32Window : public ::testing::Test {
protected:
    void Create(std::vector<std::uint32_t> draws) {
        random_ = std::make_unique<testkit::ScriptedRandom>(std::move(draws));
        form_ = std::make_unique<TForm1>(*random_, record_, Pictures(),
                                         [this](HWND owner, const std::wstring& message) {
                                             EXPECT_EQ(owner, form_->Handle());
                                             reports_.push_back(ToUtf8(message));
                                         });
    }

    // Shown as the program shows it, and on until the first tick has shown the record.
    void Open(std::vector<std::uint32_t> draws) {
        Create(std::move(draws));
        ShowWindow(form_->Handle(), SW_SHOWNORMAL);
        UpdateWindow(form_->Handle());
        ASSERT_TRUE(testkit::PumpUntil(*form_, [this] { return Text(form_->Label10) != "0"; }));
    }

    // What the store holds once the window, and with it the record's worker, is gone.
    std::int32_t Stored() {
        form_.reset();
        return store_.stored;
    }

    std::vector<HWND> Boxes() const {
        return {form_->CheckBox1, form_->CheckBox2, form_->CheckBox3, form_->CheckBox4,
                form_->CheckBox5};
    }

    std::vector<bool> Ticks() const {
        std::vector<bool> ticks;
        for (HWND box : Boxes()) ticks.push_back(Checked(box));
        return ticks;
    }

    void Check(const Expected& want) {
        // The record follows from the worker once it is stored, some moments after the click.
        testkit::PumpUntil(*form_, [&] { return Text(form_->Label10) == want.label10; });
        const TForm1& f = *form_;
        EXPECT_EQ(IsWindowEnabled(f.Button1) != FALSE, want.button1);
        EXPECT_EQ(IsWindowEnabled(f.Button2) != FALSE, want.button2);
        for (HWND box : Boxes()) {
            EXPECT_EQ(IsWindowEnabled(box) != FALSE, want.boxes);
            EXPECT_FALSE(Checked(box));
        }
        EXPECT_EQ(IsWindowVisible(f.Label3) != FALSE, want.label3);
        EXPECT_EQ(IsWindowVisible(f.Label8) != FALSE, want.label8);
        EXPECT_EQ(IsWindowVisible(f.Label11) != FALSE, want.label8);  // how to go on, once lost
        EXPECT_EQ(Text(f.Label2), want.label2);
        EXPECT_EQ(Text(f.Label4), want.label4);
        EXPECT_EQ(Text(f.Label6), want.label6);
        EXPECT_EQ(Text(f.Label10), want.label10);
        std::set<int> shown;
        for (std::size_t k = 1; k <= want.cards.size(); ++k) {
            HWND image = f.Image(want.cards[k - 1]);
            shown.insert(want.cards[k - 1]);
            EXPECT_TRUE(IsWindowVisible(image)) << k;
            const RECT at = Placed(image);
            EXPECT_EQ(at.left, SlotLeft(static_cast<int>(k))) << k;
            EXPECT_EQ(at.top, kSlotTop) << k;
        }
        for (int n = 1; n <= 52; ++n) {
            if (!shown.contains(n)) {
                EXPECT_FALSE(IsWindowVisible(f.Image(n))) << n;
            }
        }
    }

    void Key(WPARAM key) { testkit::Key(*form_, key); }
    void Click(HWND control) { testkit::Click(*form_, control); }
    // A click in the middle of the card frame of hand slot k.
    void ClickCard(int k) { testkit::ClickAt(*form_, SlotLeft(k) + 35, kSlotTop + 48); }

    testkit::MemoryRecord store_;
    RecordWorker record_{store_};  // the record's calls cross from its thread as in the program
    std::unique_ptr<testkit::ScriptedRandom> random_;
    std::unique_ptr<TForm1> form_;
    std::vector<std::string> reports_;
};

TEST_F(Win32Window, StartsWaitingForADealAndShowsTheRecordOnceShown) {
    Create(kZeros);
    EXPECT_FALSE(form_->Timer1.Active());  // counting starts with the first frame
    // What its making queued, and a paint of the window not shown, which is no frame.
    testkit::Pump(*form_);
    SendMessageW(form_->Handle(), WM_PAINT, 0, 0);
    EXPECT_FALSE(form_->Timer1.Active());
    Check({true, false, false, false, false, "1000", "-", "0", "0", {}});
    ShowWindow(form_->Handle(), SW_SHOWNORMAL);
    UpdateWindow(form_->Handle());
    EXPECT_TRUE(form_->Timer1.Active());
    EXPECT_EQ(form_->Timer1.Interval(), 1);
    ASSERT_TRUE(testkit::PumpUntil(*form_, [this] { return Text(form_->Label10) == "1000"; }));
    EXPECT_FALSE(form_->Timer1.Active());  // the idle game has no timer running
    EXPECT_EQ(GetFocus(), form_->Button1);
    EXPECT_TRUE(reports_.empty());
    EXPECT_EQ(Stored(), 1000);
}

TEST_F(Win32Window, HasItsCaptionPlaceAndFixedSize) {
    Open(kZeros);
    HWND form = form_->Handle();
    EXPECT_EQ(Text(form), "Quintel");
    RECT client;
    GetClientRect(form, &client);
    EXPECT_EQ(client.right, 495);
    EXPECT_EQ(client.bottom, 225);
    POINT origin{0, 0};
    ClientToScreen(form, &origin);
    RECT outer;
    GetWindowRect(form, &outer);
    EXPECT_EQ(outer.left, 254);
    EXPECT_EQ(outer.top, 148);
    const LONG style = GetWindowLongW(form, GWL_STYLE);
    EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX),
              WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
    EXPECT_EQ(style & (WS_THICKFRAME | WS_MAXIMIZEBOX), 0);
    EXPECT_EQ(GetWindowLongW(form, GWL_EXSTYLE) & WS_EX_CONTEXTHELP, 0);
    EXPECT_EQ(reinterpret_cast<HBRUSH>(GetClassLongPtrW(form, GCLP_HBRBACKGROUND)),
              GetSysColorBrush(COLOR_BTNFACE));
}

TEST_F(Win32Window, ControlsStandWhereTheLayoutPutsThemInItsFont) {
    Open(kZeros);
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const ControlDescription& entry = kControls[i];
        if (entry.kind == Kind::Frame) continue;
        HWND control = GetDlgItem(form_->Handle(), static_cast<int>(i));
        ASSERT_NE(control, nullptr) << entry.name;
        const RECT at = Placed(control);
        EXPECT_EQ(at.left, entry.bounds.left) << entry.name;
        EXPECT_EQ(at.top, entry.bounds.top) << entry.name;
        EXPECT_EQ(at.bottom - at.top, entry.bounds.height) << entry.name;
        if (entry.kind != Kind::Text) {
            EXPECT_EQ(at.right - at.left, entry.bounds.width) << entry.name;
        }
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font,
                   &font);
        EXPECT_EQ(font.lfHeight, -11) << entry.name;
        EXPECT_STREQ(font.lfFaceName, L"MS Sans Serif") << entry.name;
    }
    // Texts take the width of their caption: within a pixel or two of the layout's.
    for (const ControlId id : {ControlId::Label1, ControlId::Label3, ControlId::Label5,
                               ControlId::Label8, ControlId::Label9}) {
        const RECT at = Placed(GetDlgItem(form_->Handle(), static_cast<int>(id)));
        EXPECT_NEAR(at.right - at.left, Described(id).bounds.width, 3) << Described(id).name;
    }
    EXPECT_LE(Placed(form_->Label7).right, 482);  // inside the window, clear of its edge
    // A card's picture is made when the card is first shown, none before.
    for (int n = 1; n <= 52; ++n) EXPECT_EQ(form_->Image(n), nullptr) << n;
    for (int n = 1; n <= 52; ++n) {
        form_->ShowCardPicture(24, 8, static_cast<std::uint8_t>(n), true);
        const RECT at = Placed(form_->Image(n));
        EXPECT_EQ(at.right - at.left, 73) << n;
        EXPECT_EQ(at.bottom - at.top, 97) << n;
        form_->ShowCardPicture(8, 128, static_cast<std::uint8_t>(n), false);
    }
}

TEST_F(Win32Window, EachWindowOperationReachesTheControlItNames) {
    Open(kZeros);
    const std::pair<Caption, HWND> captions[] = {{Caption::Label2, form_->Label2},
                                                 {Caption::Label4, form_->Label4},
                                                 {Caption::Label6, form_->Label6},
                                                 {Caption::Label10, form_->Label10}};
    for (const auto& [label, window] : captions) {
        const RECT before = Placed(window);
        form_->SetCaption(label, "Farbstraße und mehr");
        EXPECT_EQ(Text(window), "Farbstraße und mehr");
        // The caption grows to the right from the left edge.
        const RECT after = Placed(window);
        EXPECT_EQ(after.left, before.left);
        EXPECT_EQ(after.top, before.top);
        EXPECT_GT(after.right - after.left, before.right - before.left);
        form_->SetCaption(label, "-");
        EXPECT_LT(Placed(window).right, after.right);
    }
    const std::vector<HWND> controls = {form_->Button1,   form_->Button2,   form_->CheckBox1,
                                        form_->CheckBox2, form_->CheckBox3, form_->CheckBox4,
                                        form_->CheckBox5};
    const auto states = [&] {
        std::vector<bool> enabled;
        for (HWND control : controls) enabled.push_back(IsWindowEnabled(control) != FALSE);
        return enabled;
    };
    for (std::size_t i = 0; i < controls.size(); ++i) {
        std::vector<bool> want = states();
        want[i] = !want[i];
        form_->SetEnabled(static_cast<Control>(i), want[i]);
        EXPECT_EQ(states(), want) << i;  // that control and no other
        form_->SetEnabled(static_cast<Control>(i), !want[i]);
    }
    for (const auto& [label, window] :
         {std::pair{Notice::Label3, form_->Label3}, std::pair{Notice::Label8, form_->Label8}}) {
        form_->SetVisible(label, true);
        EXPECT_TRUE(IsWindowVisible(window));
        form_->SetVisible(label, false);
        EXPECT_FALSE(IsWindowVisible(window));
    }
    for (int box = 1; box <= 5; ++box) {
        form_->SetEnabled(CheckBox(box), true);
        Click(Boxes()[box - 1]);
        EXPECT_TRUE(form_->IsChecked(box)) << box;
        form_->Uncheck(box);
        EXPECT_FALSE(form_->IsChecked(box)) << box;
        EXPECT_FALSE(Checked(Boxes()[box - 1])) << box;
    }
}

TEST_F(Win32Window, ShowCardPictureMovesThenShowsOnlyCards1To52) {
    Open(kZeros);
    for (const testkit::PictureCall& c : testkit::kPictureCalls) {
        form_->ShowCardPicture(c.left, c.top, c.n, c.visible);
    }
    for (int n = 1; n <= 52; ++n) {
        EXPECT_EQ(IsWindowVisible(form_->Image(n)) != FALSE, n == 1 || n == 52 || n == 37) << n;
    }
    EXPECT_EQ(Placed(form_->Image(1)).left, 24);
    EXPECT_EQ(Placed(form_->Image(52)).left, 408);
    EXPECT_EQ(Placed(form_->Image(37)).left, 216);
    // The card back has no picture to reach: 53 placed nothing at slot 1 over card 1, and 255
    // nothing at slot 4.
    int children = 0;
    for (HWND child = GetWindow(form_->Handle(), GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        ++children;
    }
    // The faces shown, the texts, the buttons and the boxes.
    EXPECT_EQ(children, 3 + std::count_if(kControls.begin(), kControls.end(),
                                          [](const auto& c) { return c.kind != Kind::Frame; }));
    for (int n = 1; n <= 52; ++n)
        form_->ShowCardPicture(8, 128, static_cast<std::uint8_t>(n), false);
    // Taking a card off the table makes no picture for it.
    for (int n = 1; n <= 52; ++n) {
        if (n != 1 && n != 52 && n != 37) {
            EXPECT_EQ(form_->Image(n), nullptr) << n;
            continue;
        }
        EXPECT_FALSE(IsWindowVisible(form_->Image(n))) << n;
        EXPECT_EQ(Placed(form_->Image(n)).left, 8) << n;
        EXPECT_EQ(Placed(form_->Image(n)).top, 128) << n;
    }
}

TEST_F(Win32Window, FramesShowTheDealtCardsUnderTheirOutlines) {
    Open(kZeros);
    Click(form_->Button1);
    testkit::ExpectFramesShowTheCards(*form_, {49, 48, 47, 46, 45}, 1);
}

TEST_F(Win32Window, PlaysARoundByMouseAndKeyboard) {
    Open(kZeros);
    testkit::AltKey(*form_, L't');  // Tauschen is disabled: nothing happens
    EXPECT_EQ(Text(form_->Label4), "-");

    Click(form_->Button1);
    Check(kDealtZeros);
    // Ticks can be set and cleared at will; only their state at Tauschen counts.
    Click(form_->CheckBox1);
    Click(form_->CheckBox5);
    Click(form_->CheckBox5);
    Click(form_->CheckBox1);
    SetFocus(form_->CheckBox2);
    Key(VK_SPACE);
    EXPECT_EQ(Ticks(), std::vector<bool>({false, true, false, false, false}));

    testkit::AltKey(*form_, L't');
    Check(kThreeKings);

    testkit::AltKey(*form_, L's');  // the next deal, by keyboard
    Check(testkit::kDealtAfterThreeKings);
    testkit::AltKey(*form_, L's');  // Start is disabled now
    EXPECT_EQ(random_->seeds, 2);
    EXPECT_EQ(Stored(), 1100);
}

TEST_F(Win32Window, AClickOnACardTicksItsBoxOnlyWhileTheExchangeIsAwaited) {
    Open(kZeros);
    const std::vector<bool> none(5, false);
    for (int k = 1; k <= 5; ++k) ClickCard(k);  // at start-up
    EXPECT_EQ(Ticks(), none);

    Click(form_->Button1);
    const int dealt[] = {49, 48, 47, 46, 45};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(testkit::AccessibleDescription(form_->Image(dealt[k - 1])),
                  "Ein Klick setzt oder entfernt das Häkchen bei „Karte " + std::to_string(k) +
                      " tauschen“");
        ClickCard(k);
        std::vector<bool> want = none;
        want[k - 1] = true;
        EXPECT_EQ(Ticks(), want) << k;
        ClickCard(k);
        EXPECT_EQ(Ticks(), none) << k;
    }
    // A press on one card and a release on another is no click; the space between cards none,
    // nor the right button.
    const auto at = [](int x, int y) { return MAKELPARAM(x, y); };
    SendMessageW(form_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at(SlotLeft(1) + 35, 50));
    SendMessageW(form_->Handle(), WM_LBUTTONUP, 0, at(SlotLeft(2) + 35, 50));
    testkit::ClickAt(*form_, SlotLeft(2) - 10, 50);
    testkit::ClickAt(*form_, SlotLeft(3) + 35, 50, WM_RBUTTONDOWN, WM_RBUTTONUP);
    EXPECT_EQ(Ticks(), none);
    EXPECT_EQ(GetFocus(), form_->CheckBox1);  // a card's click leaves the focus where it was

    ClickCard(2);
    Click(form_->Button2);
    Check(kThreeKings);
    for (int k = 1; k <= 5; ++k) ClickCard(k);  // after the settlement
    EXPECT_EQ(Ticks(), none);
    EXPECT_EQ(testkit::AccessibleDescription(form_->Image(49)), "");
}

// Walking the window, a screen reader meets the cards in view in the order of their frames, left
// to right, whatever the order they were first shown in, and each box names the card that lies
// at it.
TEST_F(Win32Window, AScreenReaderMeetsTheCardsInTheirFramesOrderAndEachBoxNamesItsCard) {
    Open(kZeros);
    std::set<std::string> cardNames;
    for (int n = 1; n <= 52; ++n) cardNames.insert(CardName(n));
    const auto metCards = [&] {
        std::vector<std::string> met;
        for (const std::string& name : testkit::ChildrenMet(form_->Handle())) {
            if (cardNames.contains(name)) met.push_back(name);
        }
        return met;
    };
    const auto boxDescriptions = [&] {
        std::vector<std::string> described;
        for (HWND box : Boxes()) described.push_back(testkit::AccessibleDescription(box));
        return described;
    };
    const auto names = [](const std::vector<int>& cards) {
        std::vector<std::string> named;
        for (const int n : cards) named.push_back(CardName(n));
        return named;
    };
    EXPECT_EQ(metCards(), std::vector<std::string>());
    EXPECT_EQ(boxDescriptions(), std::vector<std::string>(5, ""));

    Click(form_->Button1);
    Check(kDealtZeros);
    EXPECT_EQ(metCards(), names(kDealtZeros.cards));
    EXPECT_EQ(boxDescriptions(), names(kDealtZeros.cards));
    EXPECT_EQ(boxDescriptions()[0], "Herz Ass");

    Click(form_->CheckBox2);
    Click(form_->Button2);  // Pik Dame, shown for the first time, into the second frame
    Check(kThreeKings);
    EXPECT_EQ(metCards(), names(kThreeKings.cards));
    EXPECT_EQ(boxDescriptions(), names(kThreeKings.cards));
    testkit::ExpectFramesShowTheCards(*form_, kThreeKings.cards, 1);  // under the frames still
}

// Keys 1 to 5, on the main row and on the keypad.
class DigitKeys : public Win32Window, public ::testing::WithParamInterface<WPARAM> {};

TEST_P(DigitKeys, ToggleTheBoxOfTheirSlotWhileTheBoxesAreEnabled) {
    const WPARAM one = GetParam();
    Open(kZeros);
    for (int k = 0; k < 5; ++k) Key(one + k);
    EXPECT_EQ(Ticks(), std::vector<bool>(5, false));  // the boxes are disabled

    Click(form_->Button1);
    SetFocus(form_->Button2);  // wherever the focus is: the digits reach the window
    for (int k = 1; k <= 5; ++k) {
        Key(one + k - 1);
        std::vector<bool> want(5, false);
        for (int i = 1; i <= k; ++i) want[i - 1] = true;
        EXPECT_EQ(Ticks(), want) << k;
    }
    Key(one + 2);
    EXPECT_EQ(Ticks(), std::vector<bool>({true, true, false, true, true}));
    Key(one + 5);  // a 6
    Key(one - 1);  // a 0
    EXPECT_EQ(Ticks(), std::vector<bool>({true, true, false, true, true}));
}

INSTANTIATE_TEST_SUITE_P(MainRowAndKeypad, DigitKeys, ::testing::Values('1', VK_NUMPAD1),
                         [](const ::testing::TestParamInfo<WPARAM>& info) {
                             return std::string(info.param == '1' ? "MainRow" : "Keypad");
                         });

TEST_F(Win32Window, ReturnPressesTheFocusedButtonAndTauschenFromABox) {
    Open(kZeros);
    ASSERT_EQ(GetFocus(), form_->Button1);
    std::vector<HWND> controls = Boxes();
    controls.insert(controls.end(), {form_->Button1, form_->Button2});
    testkit::FocusLog focus(controls);
    Key(VK_RETURN);  // Start
    Check(kDealtZeros);
    // The focus went straight on to the first box: a digit ticks, Return presses Tauschen.
    ASSERT_EQ(GetFocus(), form_->CheckBox1);
    EXPECT_EQ(focus.Taken(), std::vector<HWND>{form_->CheckBox1});
    Key('2');
    Key(VK_RETURN);
    Check(kThreeKings);
    // Back on Start, straight, past no other box, the next round starts the same way; Tauschen
    // with the focus on it too.
    ASSERT_EQ(GetFocus(), form_->Button1);
    EXPECT_EQ(focus.Taken(), std::vector<HWND>{form_->Button1});
    Key(VK_RETURN);
    SetFocus(form_->Button2);
    Key(VK_RETURN);
    EXPECT_EQ(Text(form_->Label2), "2300");  // four kings pay 1300
    EXPECT_EQ(Text(form_->Label4), "4 Gleiche");
}

// A held key acts once, at its press: Return deals once and exchanges once, a digit ticks once.
TEST_F(Win32Window, AHeldKeyActsOnceAtItsPress) {
    Open(kZeros);
    testkit::HeldKey(*form_, VK_RETURN, 8);
    Check(kDealtZeros);
    testkit::HeldKey(*form_, '2', 3);
    EXPECT_EQ(Ticks(), std::vector<bool>({false, true, false, false, false}));
    testkit::HeldKey(*form_, VK_RETURN, 8);
    Check(kThreeKings);
    // Two presses, however quick, are two.
    Key(VK_RETURN);
    Key(VK_RETURN);
    EXPECT_EQ(Text(form_->Label4), "4 Gleiche");
}

TEST_F(Win32Window, TabGoesStartTheFiveBoxesTauschen) {
    Open(kZeros);
    const std::vector<HWND> tabs = {form_->Button1,   form_->CheckBox1, form_->CheckBox2,
                                    form_->CheckBox3, form_->CheckBox4, form_->CheckBox5,
                                    form_->Button2};
    for (HWND control : tabs) EnableWindow(control, TRUE);
    ASSERT_EQ(GetFocus(), form_->Button1);
    for (std::size_t i = 1; i <= tabs.size(); ++i) {
        Key(VK_TAB);
        EXPECT_EQ(GetFocus(), tabs[i % tabs.size()]) << i;
    }
}

TEST_F(Win32Window, F1ShowsTheRulesBesideTheGameWhichPlaysOn) {
    Open(kZeros);
    Click(form_->Button1);
    Key('2');
    Key(VK_F1);
    ASSERT_NE(form_->Rules(), nullptr);
    HWND rules = form_->Rules()->Handle();
    EXPECT_EQ(Text(rules), "Spielregeln");
    EXPECT_TRUE(IsWindowVisible(rules));
    RECT game, beside, overlap;
    GetWindowRect(form_->Handle(), &game);
    GetWindowRect(rules, &beside);
    EXPECT_FALSE(IntersectRect(&overlap, &game, &beside));  // never over the game
    EXPECT_TRUE(IsWindowEnabled(form_->Handle()));
    EXPECT_EQ(GetFocus(), form_->CheckBox1);  // the game keeps its keys
    EXPECT_EQ(testkit::MarkedCategory(*form_->Rules()), -1);
    // Every text is the rules' own, the pay table the settlement's, row for row.
    std::string all = Text(form_->Rules()->Parts().close) + '\n';
    for (HWND child = GetWindow(form_->Rules()->Parts().page, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        all += Text(child) + '\n';
    }
    for (const char* fact : {"Guthaben von 1000", "Start setzt 100", "Farbstraße", "5000",
                             "80,3094 %", "1 bis 5", "F1", "F2", "Schließen"}) {
        EXPECT_NE(all.find(fact), std::string::npos) << fact;
    }
    // Each row reads as one line.
    EXPECT_EQ(Text(form_->Rules()->Row(0).window), "Blatt, Gewinn, Häufigkeit");
    for (std::size_t c = 0; c < kPayTable.size(); ++c) {
        const int row = static_cast<int>(c) + 1;
        EXPECT_EQ(Text(form_->Rules()->Row(row).window),
                  std::string(kPayTable[c].text) + ": Gewinn " + std::to_string(kPayTable[c].win) +
                      ", Häufigkeit " + std::string(kBestPlayFinals[c].percent));
    }

    // A round played while they are open: they mark the hand it settled, and follow the next.
    Key(VK_RETURN);
    Check(kThreeKings);
    ASSERT_NE(form_->Rules(), nullptr);
    EXPECT_EQ(testkit::MarkedCategory(*form_->Rules()), 3);  // Drilling
    EXPECT_EQ(testkit::AccessibleName(form_->Rules()->Row(4).window),
              "Drilling: Gewinn 200, Häufigkeit 7,2415 %");
    EXPECT_EQ(testkit::AccessibleDescription(form_->Rules()->Row(4).window), "zuletzt bewertet");
    Key(VK_RETURN);
    SetFocus(form_->Button2);
    Key(VK_RETURN);
    EXPECT_EQ(testkit::MarkedCategory(*form_->Rules()), 7);  // 4 Gleiche
    EXPECT_EQ(testkit::AccessibleDescription(form_->Rules()->Row(4).window), "");
    EXPECT_EQ(testkit::AccessibleDescription(form_->Rules()->Row(8).window), "zuletzt bewertet");

    Key(VK_F1);  // F1 again closes them
    EXPECT_EQ(form_->Rules(), nullptr);
    Key(VK_F1);
    ASSERT_NE(form_->Rules(), nullptr);
    EXPECT_EQ(testkit::MarkedCategory(*form_->Rules()), 7);
    Key(VK_ESCAPE);  // and so does Esc, in the game
    EXPECT_EQ(form_->Rules(), nullptr);
    Key(VK_F1);
    ASSERT_NE(form_->Rules(), nullptr);
    SetFocus(form_->Rules()->Handle());
    ASSERT_EQ(GetFocus(), form_->Rules()->Parts().page);
    Key(VK_ESCAPE);  // and in the rules window, where their page has the focus
    EXPECT_EQ(form_->Rules(), nullptr);
    Key(VK_F1);
    ASSERT_NE(form_->Rules(), nullptr);
    SetFocus(form_->Rules()->Handle());
    Key(VK_DOWN);
    Key(VK_F1);  // F1 too
    EXPECT_EQ(form_->Rules(), nullptr);
}

TEST_F(Win32Window, F2StartsANewRunOnlyOnceTheGameIsLost) {
    Open(NothingHands());
    const auto f2DoesNothing = [this] {
        const Expected before{IsWindowEnabled(form_->Button1) != FALSE,
                              IsWindowEnabled(form_->Button2) != FALSE,
                              IsWindowEnabled(form_->CheckBox1) != FALSE,
                              IsWindowVisible(form_->Label3) != FALSE,
                              false,
                              Text(form_->Label2),
                              Text(form_->Label4),
                              Text(form_->Label6),
                              Text(form_->Label10),
                              {}};
        Key(VK_F2);
        EXPECT_EQ(Text(form_->Label2), before.label2);
        EXPECT_EQ(IsWindowEnabled(form_->Button1) != FALSE, before.button1);
        EXPECT_EQ(IsWindowEnabled(form_->Button2) != FALSE, before.button2);
    };
    f2DoesNothing();  // at start-up
    Click(form_->Button1);
    f2DoesNothing();  // waiting for the exchange
    Click(form_->Button2);
    for (int round = 2; round <= 10; ++round) {
        f2DoesNothing();  // waiting for a deal
        Click(form_->Button1);
        Click(form_->Button2);
    }
    Click(form_->Button1);
    Check(testkit::kLostOnNothing);
    Key(VK_F2);
    Check(testkit::kStartUp);
    EXPECT_EQ(GetFocus(), form_->Button1);
    Key(VK_RETURN);  // and a round plays
    Check(testkit::kDealtNothing);
}

// A window beside the game, clicked into and closed there: its close reaches the controller, and
// the focus that the controller gives back (its tests try every way of closing) reaches the box
// that had it, where Return goes on.
class Win32FocusBack : public Win32Window {
protected:
    // After a deal, with the focus on that box: the window that `key` opens, clicked into.
    HWND ClickedInto(WPARAM key) {
        Open(kZeros);
        Click(form_->Button1);
        SetFocus(Had());
        Key(key);
        HWND window = key == VK_F1 ? form_->Rules()->Handle() : form_->Analysis()->Handle();
        SetFocus(window);  // as a click into it makes it the active window
        EXPECT_EQ(GetActiveWindow(), window);
        return window;
    }
    void ExpectTheFocusBack(HWND window) {
        ASSERT_FALSE(IsWindow(window));
        EXPECT_EQ(GetFocus(), Had());
        Key(VK_RETURN);
        EXPECT_EQ(Text(form_->Label4), testkit::kSettledFromThatBox);
    }
    HWND Had() const { return Boxes()[testkit::kBoxFocusedBeside - 1]; }
};

TEST_F(Win32FocusBack, AfterTheRulesAreClosedByEsc) {
    HWND rules = ClickedInto(VK_F1);
    Key(VK_ESCAPE);
    ExpectTheFocusBack(rules);
}

TEST_F(Win32FocusBack, AfterTheAnalysisIsClosedByItsButton) {
    HWND analysis = ClickedInto(VK_F3);
    Click(GetDlgItem(analysis, IDOK));
    ExpectTheFocusBack(analysis);
}

TEST_F(Win32Window, ShowsItsFocusMarkFromTheStart) {
    Open(kZeros);
    const LRESULT hidden = SendMessageW(form_->Handle(), WM_QUERYUISTATE, 0, 0);
    EXPECT_EQ(hidden & (UISF_HIDEFOCUS | UISF_HIDEACCEL), 0);
    EXPECT_EQ(SendMessageW(form_->Button1, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS, 0);
}

TEST_F(Win32Window, ScreenReadersReadTheCaptionsTheBoxesAndTheCards) {
    Open(kZeros);
    using testkit::AccessibleName;
    EXPECT_EQ(AccessibleName(form_->Button1), "Start");
    EXPECT_EQ(AccessibleName(form_->Button2), "Tauschen");
    form_->ShowCardPicture(24, 8, 33, true);
    form_->ShowCardPicture(120, 8, 51, true);
    EXPECT_EQ(AccessibleName(form_->Image(33)), "Herz Zehn");
    EXPECT_EQ(AccessibleName(form_->Image(51)), "Pik Ass");
    EXPECT_EQ(AccessibleName(form_->Label9), "Aktueller Rekord:");
    for (int box = 1; box <= 5; ++box) {
        EXPECT_EQ(Text(Boxes()[box - 1]), "");  // no caption to draw
        EXPECT_EQ(AccessibleName(Boxes()[box - 1]), "Karte " + std::to_string(box) + " tauschen");
    }
}

TEST_F(Win32Window, AFailingStoreIsReportedOnceAndRetriedQuietly) {
    store_.failWrites = true;
    Create(kZeros);
    ShowWindow(form_->Handle(), SW_SHOWNORMAL);
    UpdateWindow(form_->Handle());
    ASSERT_TRUE(testkit::PumpUntil(*form_, [this] { return !reports_.empty(); }));
    EXPECT_EQ(Text(form_->Label10), "1000");  // shown before the write failed
    // The step keeps failing, quietly: two tries more, each after a longer pause.
    ASSERT_TRUE(testkit::PumpUntil(*form_, [this] { return form_->Timer1.Interval() >= 2000; }))
        << "two failed tries after the report; the pause is " << form_->Timer1.Interval() << " ms";
    EXPECT_EQ(reports_.size(), 1u);
    EXPECT_TRUE(form_->Timer1.Active());
    EXPECT_GE(form_->Timer1.Interval(), 500);  // retrying, but not every millisecond

    // A settlement's failure follows its click: each one is reported, and the game goes on.
    for (std::size_t round = 1; round <= 2; ++round) {
        Click(form_->Button1);
        Click(form_->Button2);
        EXPECT_TRUE(testkit::PumpUntil(*form_, [&] { return reports_.size() == 1 + round; }));
        EXPECT_EQ(Text(form_->Label4), "4 Gleiche");
        EXPECT_EQ(Text(form_->Label10), "1000");  // a record not stored is not shown
        EXPECT_TRUE(IsWindowEnabled(form_->Button1));
    }
}

// The analysis window, beside the game and the rules window, following each settlement, and its
// verdict and rows named as a screen reader reads them.
TEST_F(Win32Window, F3ShowsTheAnalysisBesideTheGameAndTheRules) {
    using testkit::AccessibleName;
    Open(kZeros);
    EXPECT_EQ(form_->Analysis(), nullptr);  // made at the first F3, not at the start
    const auto apart = [](HWND a, HWND b) {
        RECT first, second, overlap;
        GetWindowRect(a, &first);
        GetWindowRect(b, &second);
        return !IntersectRect(&overlap, &first, &second);
    };
    Key(VK_F3);
    ASSERT_NE(form_->Analysis(), nullptr);
    HWND analysis = form_->Analysis()->Handle();
    EXPECT_EQ(Text(analysis), "Analyse");
    EXPECT_TRUE(IsWindowVisible(analysis));
    EXPECT_TRUE(apart(analysis, form_->Handle()));
    EXPECT_EQ(GetFocus(), form_->Button1);  // the game keeps its keys
    EXPECT_EQ(AccessibleName(form_->Analysis()->Text(0)), "Noch keine Runde bewertet");

    Key(VK_RETURN);
    Key(VK_RETURN);
    EXPECT_EQ(AccessibleName(form_->Analysis()->Text(0)), "Runde 1 – Beste Wahl");
    Key(VK_RETURN);
    Key('2');
    Key(VK_RETURN);
    EXPECT_EQ(AccessibleName(form_->Analysis()->Text(0)), "Runde 2 – Kosten: 1055,32");
    EXPECT_EQ(AccessibleName(form_->Analysis()->Row(AnalysisText::kShownHolds + 1).window),
              "Halten Herz Ass, Pik König, Karo König, Herz König; Erwartung 244,68; Rang 3; "
              "Ihre Wahl");
    EXPECT_EQ(AccessibleName(form_->Analysis()->Row(AnalysisText::kMostRows + 1 + 0).window),
              "Runden: 2");

    // The rules beside both; the analysis opened again beside the game and the rules.
    Key(VK_F1);
    ASSERT_NE(form_->Rules(), nullptr);
    EXPECT_TRUE(apart(form_->Rules()->Handle(), form_->Handle()));
    EXPECT_TRUE(apart(form_->Rules()->Handle(), analysis));
    Key(VK_F3);
    EXPECT_EQ(form_->Analysis(), nullptr);
    Key(VK_F3);
    ASSERT_NE(form_->Analysis(), nullptr);
    analysis = form_->Analysis()->Handle();
    EXPECT_TRUE(apart(analysis, form_->Handle()));
    EXPECT_TRUE(apart(analysis, form_->Rules()->Handle()));

    SetFocus(analysis);
    Key(VK_END);
    Key(VK_ESCAPE);  // in its own window
    EXPECT_EQ(form_->Analysis(), nullptr);
    SetFocus(form_->Button1);
    Key(VK_F3);
    SetFocus(form_->Analysis()->Handle());
    Key(VK_F3);  // and F3 there
    EXPECT_EQ(form_->Analysis(), nullptr);
    SetFocus(form_->Button1);
    Key(VK_F3);
    Key(VK_ESCAPE);  // in the game, with the rules
    EXPECT_EQ(form_->Analysis(), nullptr);
    EXPECT_EQ(form_->Rules(), nullptr);
}

// What a screen reader is told of the analysis without asking its accessible objects: each
// owner-drawn line's window text is its one line (hold, expected win, rank, whether it is the
// player's), and the verdict's change is sent as a change of its name, at each settlement.
std::vector<HWND>* renamed = nullptr;
void CALLBACK Renamed(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG, DWORD, DWORD) {
    if ((object == OBJID_WINDOW || object == OBJID_CLIENT) && renamed != nullptr) {
        renamed->push_back(window);
    }
}

TEST_F(Win32Window, AnalysisLinesAreOneLineEachAndTheVerdictIsAnnouncedAsItChanges) {
    Open(kZeros);
    Key(VK_F3);
    ASSERT_NE(form_->Analysis(), nullptr);
    const PageWindow& analysis = *form_->Analysis();
    std::vector<HWND> names;
    renamed = &names;
    const HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, Renamed,
                        GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    const auto announced = [&](const std::string& verdict) {
        return testkit::PumpUntil(*form_, [&] {
            return Text(analysis.Text(0)) == verdict &&
                   std::count(names.begin(), names.end(), analysis.Text(0)) > 0;
        });
    };
    Key(VK_RETURN);
    Key(VK_RETURN);
    EXPECT_TRUE(announced("Runde 1 – Beste Wahl"));
    names.clear();
    Key(VK_RETURN);
    Key('2');
    Key(VK_RETURN);
    EXPECT_TRUE(announced("Runde 2 – Kosten: 1055,32"));
    UnhookWinEvent(hook);
    renamed = nullptr;

    EXPECT_EQ(Text(analysis.Row(0).window),
              "Gegeben: Herz Ass, Kreuz König, Pik König, Karo König, Herz König");
    int mine = 0;
    for (int row = 1; row <= AnalysisText::kMostRows; ++row) {
        const std::string line = Text(analysis.Row(row).window);
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        if (row > AnalysisText::kShownHolds + 1) continue;
        EXPECT_NE(line.find("; Erwartung "), std::string::npos) << line;
        EXPECT_NE(line.find("; Rang "), std::string::npos) << line;
        mine += line.find("; Ihre Wahl") != std::string::npos;
    }
    EXPECT_EQ(mine, 1);
    EXPECT_EQ(Text(analysis.Row(AnalysisText::kShownHolds + 1).window),
              "Halten Herz Ass, Pik König, Karo König, Herz König; Erwartung 244,68; Rang 3; "
              "Ihre Wahl");
    EXPECT_EQ(Text(analysis.Row(AnalysisText::kMostRows + 1 + 0).window), "Runden: 2");
}

// The message boxes of this thread that are open.
BOOL CALLBACK CountBox(HWND window, LPARAM count) {
    wchar_t kind[16];
    GetClassNameW(window, kind, 16);
    if (std::wstring(kind) == L"#32770" && IsWindowVisible(window)) {
        ++*reinterpret_cast<int*>(count);
    }
    return TRUE;
}

BOOL CALLBACK CloseBox(HWND window, LPARAM) {
    wchar_t kind[16];
    GetClassNameW(window, kind, 16);
    if (std::wstring(kind) == L"#32770") PostMessageW(window, WM_COMMAND, IDOK, 0);
    return TRUE;
}

int mostBoxes = 0;
int watchTicks = 0;

// Counts the open boxes at every tick of a timer of its own, and closes them after a while.
void CALLBACK WatchBoxes(HWND, UINT, UINT_PTR, DWORD) {
    int open = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountBox, reinterpret_cast<LPARAM>(&open));
    mostBoxes = std::max(mostBoxes, open);
    if (++watchTicks == 30) EnumThreadWindows(GetCurrentThreadId(), CloseBox, 0);
}

// The real message box, whose own loop delivers the ticks of a timer of the test's.
class Win32Report : public ::testing::Test {
protected:
    void Open(TIMERPROC watch) {
        form_ = std::make_unique<TForm1>(random_, record_, Pictures());
        watch_ = SetTimer(nullptr, 0, 50, watch);
        ShowWindow(form_->Handle(), SW_SHOWNORMAL);
        UpdateWindow(form_->Handle());
    }
    void TearDown() override { KillTimer(nullptr, watch_); }

    testkit::ScriptedRandom random_{kZeros};
    testkit::MemoryRecord store_;
    InlineRecordService record_{store_};
    std::unique_ptr<TForm1> form_;
    UINT_PTR watch_ = 0;
};

// The report stays one while its loop delivers the ticks.
TEST_F(Win32Report, StaysOneWhileItsLoopDeliversTicks) {
    store_.failReads = true;
    Open(WatchBoxes);
    ASSERT_TRUE(testkit::PumpUntil(
        *form_, [] { return watchTicks >= 40; }, 10s));
    EXPECT_EQ(mostBoxes, 1);
    EXPECT_GE(form_->Timer1.Interval(), 500);
}

int closedBoxes = 0;

void CALLBACK CloseBoxes(HWND, UINT, UINT_PTR, DWORD) {
    int open = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountBox, reinterpret_cast<LPARAM>(&open));
    if (open == 0) return;
    EnumThreadWindows(GetCurrentThreadId(), CloseBox, 0);
    closedBoxes += open;
}

// A round by keys alone, each report closed by its OK: then the focus is back where it was, and
// Return goes on.
TEST_F(Win32Report, GivesTheFocusBackOnceClosed) {
    store_.failWrites = true;
    Open(CloseBoxes);
    TForm1& form = *form_;
    ASSERT_TRUE(testkit::PumpUntil(form, [] { return closedBoxes == 1; }));  // the first tick's
    EXPECT_EQ(GetFocus(), form.Button1);
    testkit::Key(form, VK_RETURN);
    EXPECT_EQ(Text(form.Label2), "900");
    testkit::Key(form, VK_RETURN);
    EXPECT_EQ(Text(form.Label4), "4 Gleiche");
    ASSERT_TRUE(testkit::PumpUntil(form, [] { return closedBoxes == 2; }));  // the settlement's
    EXPECT_EQ(GetFocus(), form.Button1);
    testkit::Key(form, VK_RETURN);
    EXPECT_EQ(Text(form.Label2), "2100");
}

}  // namespace
}  // namespace quintel
