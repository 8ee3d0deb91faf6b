// SPDX-License-Identifier: MIT
// The window's behaviour as the controller decides it, on a front end without a toolkit: rounds
// by mouse and by keys, the lost game, F2, card clicks, the keys, the rules window, the record's
// failures and the reports.
#include "controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "card_places.h"
#include "card_texts.h"
#include "controller_fixture.h"
#include "fake_front_end.h"
#include "fakes.h"
#include "record_store.h"
#include "shown.h"

namespace quintel {
namespace {

using testkit::FakeFrontEnd;
using testkit::kZeros;
using testkit::NothingHands;
using testkit::PairOfTens;

constexpr char32_t kReturn = U'\r';
// The box that the toolkits' tests see given the focus back when a window beside the game closes.
constexpr ControlId kFocusedBeside = kExchangeBoxes[testkit::kBoxFocusedBeside - 1];

// The phase of the game, and what the state table says of the controls the handlers change.
struct Expected {
    Phase phase;
    testkit::Expected shown;
};

const Expected kStartUp{Phase::WaitingForDeal, testkit::kStartUp};
const Expected kDealtZeros{Phase::WaitingForExchange, testkit::kDealtZeros};
const Expected kThreeKings{Phase::WaitingForDeal, testkit::kThreeKings};
const Expected kDealtAfterThreeKings{Phase::WaitingForExchange, testkit::kDealtAfterThreeKings};
const Expected kDealtNothing{Phase::WaitingForExchange, testkit::kDealtNothing};
const Expected kSpentOnNothing{Phase::WaitingForDeal, testkit::kSpentOnNothing};
const Expected kLost{Phase::Lost, testkit::kLostOnNothing};

class ControllerTest : public testkit::ControllerFixture {
public:
    bool Key(char32_t key, bool modified = false, bool repeated = false) {
        return controller_->KeyDown(key, modified, repeated);
    }
    // The player's click: a disabled control takes none.
    void Click(ControlId control) {
        if (front_.Enabled(control)) front_.Click(control);
    }
    void ClickCard(int slot) {
        controller_->CardPressed(slot);
        controller_->CardReleased(slot);
    }
    // Rounds of Return on Start and Return on the first box, where the deal puts the focus.
    void RoundsByKeys(int rounds) {
        for (int round = 1; round <= rounds; ++round) {
            Key(kReturn);
            Key(kReturn);
        }
    }

protected:
    // Made, and on until the first tick's step has run.
    void Open(std::vector<std::uint32_t> draws) {
        Make(std::move(draws));
        ASSERT_TRUE(controller_->FirstFrame());
        controller_->Activated();  // the window shown has the keys
        Tick();
    }

    // A tick of Timer1, when it runs, and what it sets off.
    void Tick() {
        if (front_.timerActive) controller_->Timer1Timer();
        front_.Deliver();
    }

    void Check(const Expected& want) {
        front_.Deliver();
        const testkit::LoggingWindow& w = front_.window;
        EXPECT_EQ(controller_->GamePhase(), want.phase);
        const testkit::Expected& shown = want.shown;
        EXPECT_EQ(w.Enabled(Control::Button1), shown.button1);
        EXPECT_EQ(w.Enabled(Control::Button2), shown.button2);
        for (int k = 1; k <= kHandSize; ++k) {
            EXPECT_EQ(w.Enabled(CheckBox(k)), shown.boxes) << k;
            EXPECT_FALSE(w.ticked[k]) << k;
        }
        EXPECT_EQ(w.label3, shown.label3);
        EXPECT_EQ(w.label8, shown.label8);
        // How to go on, once lost.
        EXPECT_EQ(front_.texts.contains(ControlId::Label11), want.phase == Phase::Lost);
        EXPECT_EQ(w.label2, shown.label2);
        EXPECT_EQ(w.label4, shown.label4);
        EXPECT_EQ(w.label6, shown.label6);
        EXPECT_EQ(w.label10, shown.label10);
        const std::array<int, 5> hand = w.VisibleHand();
        const bool none = std::all_of(hand.begin(), hand.end(), [](int n) { return n == 0; });
        EXPECT_EQ(none ? std::vector<int>{} : std::vector<int>(hand.begin(), hand.end()),
                  shown.cards);
    }

    void TearDown() override { EXPECT_EQ(front_.disabledClicks, 0); }

    void Round() {
        Click(ControlId::Button1);
        Click(ControlId::Button2);
    }
    std::vector<bool> Ticks() const {
        return std::vector<bool>(front_.window.ticked.begin() + 1, front_.window.ticked.end());
    }

    // Timer1's tries of a failing store, each after the pause given, in turn.
    void FailedTries(std::initializer_list<int> pauses) {
        for (const int pause : pauses) {
            ASSERT_TRUE(front_.timerActive);
            EXPECT_EQ(front_.timerInterval, pause);
            Tick();
        }
    }
    // Its next try, once the store works again: Timer1 stops after it.
    void TryWithTheStoreMended() {
        store_.failWrites = false;
        Tick();
        EXPECT_FALSE(front_.timerActive);
    }
};

TEST_F(ControllerTest, StartsTimer1AtTheFirstFrameAndShowsTheRecordOnce) {
    Make(kZeros);
    EXPECT_FALSE(front_.timerActive);
    ASSERT_TRUE(controller_->FirstFrame());
    EXPECT_TRUE(front_.timerActive);
    EXPECT_EQ(front_.timerInterval, 1);
    EXPECT_FALSE(controller_->FirstFrame());  // later frames change nothing
    Tick();
    Check(kStartUp);
    EXPECT_FALSE(front_.timerActive);  // the idle game has no timer running
    EXPECT_EQ(store_.stored, 1000);
    EXPECT_TRUE(front_.reports.empty());
}

TEST_F(ControllerTest, AStoredRecordIsShownAndKept) {
    store_.stored = 2500;
    Open(kZeros);
    EXPECT_EQ(front_.window.label10, "2500");
    EXPECT_EQ(store_.writes, 0);
}

// One round each way, and the next deal: the same states whatever the player uses.
struct Way {
    const char* name;
    void (*deal)(ControllerTest&);
    void (*tickSlot2)(ControllerTest&);
    void (*exchange)(ControllerTest&);
};

void PrintTo(const Way& way, std::ostream* out) { *out << way.name; }

class ARound : public ControllerTest, public ::testing::WithParamInterface<Way> {};

TEST_P(ARound, DealsExchangesAndSettles) {
    Open(kZeros);
    GetParam().deal(*this);
    Check(kDealtZeros);
    GetParam().tickSlot2(*this);
    EXPECT_EQ(Ticks(), std::vector<bool>({false, true, false, false, false}));
    GetParam().exchange(*this);
    Check(kThreeKings);
    EXPECT_EQ(store_.stored, 1100);
    EXPECT_EQ(front_.focus, ControlId::Button1);
    GetParam().deal(*this);
    Check(kDealtAfterThreeKings);
}

INSTANTIATE_TEST_SUITE_P(
    ByMouseAndByKeys, ARound,
    ::testing::Values(
        Way{"Mouse", [](ControllerTest& t) { t.Click(ControlId::Button1); },
            [](ControllerTest& t) { t.ClickCard(2); },
            [](ControllerTest& t) { t.Click(ControlId::Button2); }},
        Way{"Boxes", [](ControllerTest& t) { t.Click(ControlId::Button1); },
            [](ControllerTest& t) { t.Click(ControlId::CheckBox2); },
            [](ControllerTest& t) { t.Click(ControlId::Button2); }},
        // Return on Start; the focus goes on to the first box, where Return presses Tauschen.
        Way{"Keys", [](ControllerTest& t) { t.Key(kReturn); },
            [](ControllerTest& t) { t.Key(U'2'); }, [](ControllerTest& t) { t.Key(kReturn); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControllerTest, IsLostWhenADealIsAskedForAtACreditUsedUp) {
    Open(NothingHands());
    for (int round = 1; round <= 10; ++round) Round();
    Check(kSpentOnNothing);
    Click(ControlId::Button1);
    Check(kLost);

    // Nothing reacts any more: no control, key or card.
    const int seeds = random_->seeds;
    Click(ControlId::Button1);
    Click(ControlId::Button2);
    for (const char32_t key : {kReturn, U'1', U'H'}) EXPECT_TRUE(Key(key));
    for (int k = 1; k <= kHandSize; ++k) ClickCard(k);
    EXPECT_EQ(random_->seeds, seeds);
    Check(kLost);
}

// F2 does nothing but in a lost game, which it starts anew as the program does, with the record
// as it is shown, the focus on Start and no row of the pay table marked.
TEST_F(ControllerTest, F2StartsANewRunOnlyOnceTheGameIsLost) {
    Open(NothingHands());
    const auto f2DoesNothing = [this](const Expected& state, const char* when) {
        const std::size_t calls = front_.window.log.size();
        EXPECT_TRUE(Key(kKeyF2)) << when;
        EXPECT_EQ(front_.window.log.size(), calls) << when;
        Check(state);
    };
    f2DoesNothing(kStartUp, "at start-up");
    Click(ControlId::Button1);
    f2DoesNothing(kDealtNothing, "while the exchange is awaited");
    Click(ControlId::Button2);
    for (int round = 2; round <= 10; ++round) {
        f2DoesNothing({Phase::WaitingForDeal,
                       {true,
                        false,
                        false,
                        false,
                        false,
                        std::to_string(1000 - 100 * (round - 1)),
                        "Sie haben nichts",
                        "0",
                        "1000",
                        {1, 51, 19, 25, 31}}},
                      "waiting for a deal");
        Round();
    }
    f2DoesNothing(kSpentOnNothing, "at a credit of 0, before the refused deal");
    front_.OpenRules(controller_->Settled());
    ASSERT_EQ(front_.focus, ControlId::Button1);
    front_.TakeKeys();  // Start had the focus when the keys went last
    front_.GiveKeysBack();
    Click(ControlId::Button1);
    Check(kLost);
    EXPECT_EQ(front_.rulesMarked, kNothing);

    // No control can take the focus: neither a report nor the keys' return gives it one.
    controller_->Report(kFailedToSetData);
    front_.CloseReport();
    front_.TakeKeys();
    front_.GiveKeysBack();
    EXPECT_EQ(front_.focus, std::nullopt);
    const int seeds = random_->seeds;
    EXPECT_TRUE(Key(kKeyF2));
    Check(kStartUp);
    EXPECT_EQ(random_->seeds, seeds);
    EXPECT_EQ(front_.focus, ControlId::Button1);
    EXPECT_EQ(front_.rulesMarked, -1);
    EXPECT_EQ(controller_->Settled(), -1);
    EXPECT_EQ(store_.writes, 1);

    Key(kReturn);  // and the new run plays
    Check(kDealtNothing);
}

TEST_F(ControllerTest, AClickOnACardTicksItsBoxOnlyWhileTheExchangeIsAwaited) {
    Open(kZeros);
    const std::vector<bool> none(5, false);
    for (int k = 1; k <= kHandSize; ++k) ClickCard(k);  // at start-up
    EXPECT_EQ(Ticks(), none);
    EXPECT_TRUE(front_.descriptions.empty());

    Click(ControlId::Button1);
    for (int k = 1; k <= kHandSize; ++k) {
        const int card = front_.window.VisibleHand()[k - 1];
        EXPECT_EQ(front_.descriptions[card],
                  "Ein Klick setzt oder entfernt das Häkchen bei „Karte " + std::to_string(k) +
                      " tauschen“");
        ClickCard(k);
        std::vector<bool> want = none;
        want[k - 1] = true;
        EXPECT_EQ(Ticks(), want) << k;
        ClickCard(k);
        EXPECT_EQ(Ticks(), none) << k;
    }
    EXPECT_EQ(front_.focus, ControlId::CheckBox1);  // a card's click leaves the focus where it is

    // A press on one card and a release on another is no click; a release elsewhere, or of
    // another button, none either.
    struct Gesture {
        int pressed, released;
    };
    for (const Gesture g : {Gesture{1, 2}, Gesture{0, 2}, Gesture{3, 0}, Gesture{0, 0}}) {
        controller_->CardPressed(g.pressed);
        controller_->CardReleased(g.released);
    }
    EXPECT_EQ(Ticks(), none);

    ClickCard(2);
    Click(ControlId::Button2);
    Check(kThreeKings);
    EXPECT_TRUE(front_.descriptions.empty());
    EXPECT_EQ(front_.describeCalls, 10);  // each card told once, and once more when it was over
    for (int k = 1; k <= kHandSize; ++k) ClickCard(k);  // after the settlement
    EXPECT_EQ(Ticks(), none);
}

// A screen reader meets the cards in view in the order of their frames, and each box names the
// card that lies at it while one does; each is told only when it changes.
class CardsToldTest : public ControllerTest {
protected:
    void ExpectTold(const char* when) {
        front_.Deliver();
        const std::array<int, kHandSize> hand = front_.window.VisibleHand();
        const bool none = std::all_of(hand.begin(), hand.end(), [](int n) { return n == 0; });
        if (!none || front_.readOrder) {
            ASSERT_TRUE(front_.readOrder) << when;
            EXPECT_EQ(*front_.readOrder, hand) << when;
        }
        for (int k = 1; k <= kHandSize; ++k) {
            EXPECT_EQ(front_.boxDescriptions[k - 1], hand[k - 1] != 0 ? CardName(hand[k - 1]) : "")
                << when << ", box " << k;
        }
    }
};

TEST_F(CardsToldTest, ByTheDealAndTheExchange) {
    Open(kZeros);
    ExpectTold("at start-up");
    EXPECT_FALSE(front_.readOrder);
    EXPECT_EQ(front_.boxDescribeCalls, 0);

    Click(ControlId::Button1);
    Check(kDealtZeros);
    ExpectTold("dealt");
    EXPECT_EQ(front_.boxDescriptions,
              (std::array<std::string, kHandSize>{"Herz Ass", "Kreuz König", "Pik König",
                                                  "Karo König", "Herz König"}));
    Click(ControlId::CheckBox2);
    Click(ControlId::Button2);
    Check(kThreeKings);
    ExpectTold("exchanged");
    EXPECT_EQ(front_.boxDescriptions[1], "Pik Dame");
    EXPECT_EQ(front_.boxDescribeCalls, 6);  // the box whose card was replaced told again
}

// A lost game takes the cards from the table; F2's new run has none before its deal.
TEST_F(CardsToldTest, OnceTheGameIsLostAndInTheNewRun) {
    Open(NothingHands());
    for (int round = 1; round <= 10; ++round) Round();
    ExpectTold("spent");
    Click(ControlId::Button1);
    Check(kLost);
    ExpectTold("lost");
    EXPECT_EQ(*front_.readOrder, (std::array<int, kHandSize>{}));
    Key(kKeyF2);
    ExpectTold("a new run");
    Key(kReturn);
    Check(kDealtNothing);
    ExpectTold("the new run dealt");
    EXPECT_EQ(front_.boxDescriptions[0], "Herz Zwei");
    EXPECT_EQ(front_.boxDescriptions[1], "Pik Ass");
}

TEST_F(ControllerTest, DigitsTickTheirSlotsWhileTheExchangeIsAwaited) {
    Open(kZeros);
    for (char32_t key = U'1'; key <= U'5'; ++key) EXPECT_TRUE(Key(key));
    EXPECT_EQ(Ticks(), std::vector<bool>(5, false));  // the boxes are disabled

    Click(ControlId::Button1);
    front_.focus = ControlId::Button2;  // wherever the focus is
    for (int k = 1; k <= kHandSize; ++k) {
        Key(static_cast<char32_t>(U'0' + k));
        std::vector<bool> want(5, false);
        for (int i = 1; i <= k; ++i) want[i - 1] = true;
        EXPECT_EQ(Ticks(), want) << k;
    }
    Key(U'3');
    const std::vector<bool> want{true, true, false, true, true};
    EXPECT_EQ(Ticks(), want);
    struct Ignored {
        const char* name;
        char32_t key;
        bool modified, repeated;
    };
    for (const Ignored& k : {Ignored{"6", U'6', false, false}, Ignored{"0", U'0', false, false},
                             Ignored{"Ctrl+1", U'1', true, false}}) {
        EXPECT_FALSE(Key(k.key, k.modified, k.repeated)) << k.name;
        EXPECT_EQ(Ticks(), want) << k.name;
    }
    EXPECT_EQ(front_.focus, ControlId::Button2);
}

TEST_F(ControllerTest, HTicksExactlyTheCardsTheBestHoldReplaces) {
    Open(PairOfTens());
    Key(U'H');
    EXPECT_EQ(Ticks(), std::vector<bool>(5, false));  // no hand yet

    Click(ControlId::Button1);
    ASSERT_EQ(front_.window.VisibleHand(), (std::array<int, 5>{3, 37, 21, 26, 38}));
    Key(U'2');  // a ten the player ticked is cleared again
    Key(U'H');
    const std::vector<bool> hint{true, false, true, true, false};
    EXPECT_EQ(Ticks(), hint);
    Key(U'H');
    EXPECT_EQ(Ticks(), hint);
    Key(U'1');  // every box stays the player's to change
    EXPECT_EQ(Ticks(), std::vector<bool>({false, false, true, true, false}));

    Click(ControlId::Button2);
    const std::string credit = front_.window.label2;
    Key(U'H');
    EXPECT_EQ(Ticks(), std::vector<bool>(5, false));
    EXPECT_EQ(front_.window.label2, credit);
}

// Return presses the focused button while it can be pressed, and Tauschen from any box.
struct ReturnCase {
    const char* name;
    bool deal;                       // a deal first
    std::optional<ControlId> focus;  // where the focus is then
    std::string label2;              // the credit after Return
};

void PrintTo(const ReturnCase& c, std::ostream* out) { *out << c.name; }

class ReturnKey : public ControllerTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(ReturnKey, PressesTheFocusedButton) {
    Open(kZeros);
    if (GetParam().deal) Click(ControlId::Button1);
    front_.focus = GetParam().focus;
    EXPECT_TRUE(Key(kReturn));
    front_.Deliver();
    EXPECT_EQ(front_.window.label2, GetParam().label2);
}

INSTANTIATE_TEST_SUITE_P(
    Focus, ReturnKey,
    ::testing::Values(ReturnCase{"Start", false, ControlId::Button1, "900"},
                      ReturnCase{"TauschenDisabled", false, ControlId::Button2, "1000"},
                      ReturnCase{"BoxBeforeADeal", false, ControlId::CheckBox3, "1000"},
                      ReturnCase{"NoControl", false, std::nullopt, "1000"},
                      ReturnCase{"Tauschen", true, ControlId::Button2, "2200"},
                      ReturnCase{"Box", true, ControlId::CheckBox5, "2200"},
                      ReturnCase{"StartDisabled", true, ControlId::Button1, "900"},
                      ReturnCase{"Label", true, ControlId::Label4, "900"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControllerTest, F1OpensAndClosesTheRulesWhichMarkTheHandSettledLast) {
    Open(kZeros);
    EXPECT_TRUE(Key(kKeyF1));
    EXPECT_TRUE(front_.rulesOpen);
    EXPECT_EQ(front_.rulesMarked, -1);
    EXPECT_EQ(front_.focus, ControlId::Button1);  // the game keeps its keys

    // The game plays on by its keys while they are open, and they mark each settled hand.
    Key(kReturn);
    Key(U'2');
    Key(kReturn);
    Check(kThreeKings);
    EXPECT_EQ(front_.rulesMarked, kThreeOfAKind);
    Click(ControlId::Button1);
    EXPECT_EQ(front_.rulesMarked, kThreeOfAKind);  // through the next deal
    Click(ControlId::Button2);
    EXPECT_EQ(front_.rulesMarked, kFourOfAKind);

    // F1 again and Esc close them, in the game or in their own window; opened anew they mark
    // the hand settled last.
    struct Closing {
        const char* name;
        bool inRules;
        char32_t key;
    };
    for (const Closing c : {Closing{"F1", false, kKeyF1}, Closing{"Esc", false, kKeyEscape},
                            Closing{"F1 in the rules", true, kKeyF1},
                            Closing{"Esc in the rules", true, kKeyEscape}}) {
        front_.rulesOpen = false;
        front_.rulesMarked = -2;
        Key(kKeyF1);
        EXPECT_TRUE(front_.rulesOpen) << c.name;
        EXPECT_EQ(front_.rulesMarked, kFourOfAKind) << c.name;
        EXPECT_TRUE(c.inRules ? controller_->RulesKeyDown(c.key) : Key(c.key)) << c.name;
        EXPECT_FALSE(front_.rulesOpen) << c.name;
    }
    // The rules window's other keys are its own.
    Key(kKeyF1);
    for (const char32_t key : {U'1', U'H', kReturn, kKeyF2, char32_t{0}}) {
        EXPECT_FALSE(controller_->RulesKeyDown(key));
    }
    EXPECT_TRUE(front_.rulesOpen);
    EXPECT_EQ(Ticks(), std::vector<bool>(5, false));
}

// The page keys scroll the window beside the game that has the keys, and stay the toolkit's in
// the game.
TEST_F(ControllerTest, PageKeysScrollTheWindowBesideTheGameThatHasTheKeys) {
    Open(kZeros);
    const std::pair<char32_t, PageScroll> keys[] = {
        {kKeyUp, PageScroll::LineUp},     {kKeyDown, PageScroll::LineDown},
        {kKeyLeft, PageScroll::LineLeft}, {kKeyRight, PageScroll::LineRight},
        {kKeyPageUp, PageScroll::PageUp}, {kKeyPageDown, PageScroll::PageDown},
        {kKeyHome, PageScroll::Top},      {kKeyEnd, PageScroll::End},
    };
    Key(kKeyF1);
    Key(kKeyF3);
    for (const auto& [key, request] : keys) {
        EXPECT_FALSE(Key(key));
        EXPECT_TRUE(controller_->RulesKeyDown(key));
        EXPECT_TRUE(controller_->AnalysisKeyDown(key));
        const std::vector<std::pair<SideWindow, PageScroll>> both{{SideWindow::Rules, request},
                                                                  {SideWindow::Analysis, request}};
        EXPECT_EQ(front_.scrolled, both) << static_cast<int>(request);
        front_.scrolled.clear();
    }
    EXPECT_TRUE(front_.rulesOpen);
    EXPECT_TRUE(front_.analysisOpen);
}

// A key held down acts once, at its press: its repeats do nothing, and are answered, so that
// no toolkit acts on them either (a dialog's Return would press the focused button).
TEST_F(ControllerTest, AHeldKeyActsOnceAtItsPress) {
    Open(kZeros);
    const std::size_t calls = front_.window.log.size();
    for (const char32_t key : {kReturn, U'1', U'H', kKeyF1, kKeyF2, kKeyF3, kKeyEscape}) {
        EXPECT_TRUE(Key(key, false, true)) << static_cast<std::uint32_t>(key);
    }
    EXPECT_EQ(front_.window.log.size(), calls);
    EXPECT_FALSE(front_.rulesOpen);
    EXPECT_FALSE(front_.analysisOpen);
    EXPECT_FALSE(Key(U'7', false, true));  // a key the window does not answer stays the toolkit's

    Key(kReturn);
    Check(kDealtZeros);
    Key(U'2');
    for (const char32_t key : {U'2', kReturn, U'H'}) EXPECT_TRUE(Key(key, false, true));
    EXPECT_EQ(controller_->GamePhase(), Phase::WaitingForExchange);
    EXPECT_EQ(Ticks(), std::vector<bool>({false, true, false, false, false}));
    Key(kReturn);
    Check(kThreeKings);
}

// Where the focus goes after each thing that moves it: straight there, in one move, since every
// move is an event a screen reader speaks.
struct MoveCase {
    const char* name;
    void (*before)(ControllerTest&);  // from the start-up, up to the step
    void (*step)(ControllerTest&);
    std::optional<ControlId> to;
};

void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }

class FocusMoves : public ControllerTest, public ::testing::WithParamInterface<MoveCase> {
public:
    void Deal() { Key(kReturn); }
    void FocusOn(ControlId control) { front_.focus = control; }  // the player's Tab or click
    FakeFrontEnd& Front() { return front_; }
    Controller& Control() { return *controller_; }
};

TEST_P(FocusMoves, StraightToWhereTheGameGoesOn) {
    Open(NothingHands());
    GetParam().before(*this);
    front_.focusMoves.clear();
    GetParam().step(*this);
    front_.Deliver();
    EXPECT_EQ(front_.focus, GetParam().to);
    const std::vector<std::optional<ControlId>> once{GetParam().to};
    EXPECT_EQ(front_.focusMoves, once);
}

void Nothing(ControllerTest&) {}

INSTANTIATE_TEST_SUITE_P(
    Focus, FocusMoves,
    ::testing::Values(
        MoveCase{"ReturnOnStartToTheFirstBox", Nothing,
                 [](ControllerTest& t) { static_cast<FocusMoves&>(t).Deal(); },
                 ControlId::CheckBox1},
        MoveCase{"ClickOnStartToTheFirstBox",
                 [](ControllerTest& t) { static_cast<FocusMoves&>(t).FocusOn(ControlId::Button1); },
                 [](ControllerTest& t) { t.Click(ControlId::Button1); }, ControlId::CheckBox1},
        MoveCase{"ReturnOnTheThirdBoxToStart",
                 [](ControllerTest& t) {
                     auto& f = static_cast<FocusMoves&>(t);
                     f.Deal();
                     f.FocusOn(ControlId::CheckBox3);
                 },
                 [](ControllerTest& t) { t.Key(kReturn); }, ControlId::Button1},
        MoveCase{"ReturnOnTheFirstBoxToStart",
                 [](ControllerTest& t) { static_cast<FocusMoves&>(t).Deal(); },
                 [](ControllerTest& t) { t.Key(kReturn); }, ControlId::Button1},
        MoveCase{"ClickOnTauschenToStart",
                 [](ControllerTest& t) {
                     auto& f = static_cast<FocusMoves&>(t);
                     f.Deal();
                     f.FocusOn(ControlId::Button2);
                 },
                 [](ControllerTest& t) { t.Click(ControlId::Button2); }, ControlId::Button1},
        MoveCase{"ARefusedDealToNone", [](ControllerTest& t) { t.RoundsByKeys(10); },
                 [](ControllerTest& t) { t.Key(kReturn); }, std::nullopt},
        MoveCase{"F2ToStart", [](ControllerTest& t) { t.RoundsByKeys(11); },
                 [](ControllerTest& t) { t.Key(kKeyF2); }, ControlId::Button1},
        // The window beside the game closed by its button, after a click into it had taken the
        // keys: where no window manager gives them on, the game takes them back.
        MoveCase{
            "ASideWindowClosedToTheBoxThatHadIt",
            [](ControllerTest& t) {
                auto& f = static_cast<FocusMoves&>(t);
                f.Deal();
                f.FocusOn(kFocusedBeside);
                t.Key(kKeyF3);
                f.Front().TakeKeys();
                f.Front().analysisOpen = false;
            },
            [](ControllerTest& t) { static_cast<FocusMoves&>(t).Control().SideWindowClosed(); },
            kFocusedBeside}),
    [](const auto& info) { return std::string(info.param.name); });

// What takes the keys from the main window, and gives them back.
enum class Away {
    Report,          // a report, closed by its OK
    Rules,           // the rules window, clicked into and closed there by the case's key
    Analysis,        // the analysis window, the same
    AnotherProgram,  // another program, after which the system gives no control the focus
};

struct FocusCase {
    const char* name;
    bool deal;        // a deal first
    ControlId focus;  // where the focus is then
    Away away;
    char32_t key = 0;  // the key that closes the window beside the game: Esc, or F1 or F3
};

void PrintTo(const FocusCase& c, std::ostream* out) { *out << c.name; }

class FocusBack : public ControllerTest, public ::testing::WithParamInterface<FocusCase> {};

// Once the keys are back, the control that had the focus has it again, and Return goes on.
TEST_P(FocusBack, ToTheControlThatHadIt) {
    const FocusCase& c = GetParam();
    Open(kZeros);
    if (c.deal) Click(ControlId::Button1);
    front_.focus = c.focus;
    switch (c.away) {
        case Away::Report:
            controller_->Report(kFailedToSetData);
            front_.CloseReport();
            break;
        case Away::Rules:
        case Away::Analysis: {
            const bool rules = c.away == Away::Rules;
            Key(rules ? kKeyF1 : kKeyF3);
            front_.TakeKeys();
            EXPECT_TRUE(rules ? controller_->RulesKeyDown(c.key)
                              : controller_->AnalysisKeyDown(c.key));
            EXPECT_FALSE(rules ? front_.rulesOpen : front_.analysisOpen);
            break;
        }
        case Away::AnotherProgram:
            front_.TakeKeys();
            front_.GiveKeysBack();
            break;
    }
    EXPECT_TRUE(front_.active);
    EXPECT_EQ(front_.focus, c.focus);
    Key(kReturn);
    EXPECT_EQ(controller_->GamePhase(), c.deal ? Phase::WaitingForDeal : Phase::WaitingForExchange);
}

INSTANTIATE_TEST_SUITE_P(
    Focus, FocusBack,
    ::testing::Values(
        FocusCase{"ReportOnStart", false, ControlId::Button1, Away::Report},
        FocusCase{"ReportOnABox", true, ControlId::CheckBox3, Away::Report},
        FocusCase{"RulesByEscOnTauschen", true, ControlId::Button2, Away::Rules, kKeyEscape},
        FocusCase{"RulesByF1OnStart", false, ControlId::Button1, Away::Rules, kKeyF1},
        FocusCase{"AnalysisByEscOnABox", true, ControlId::CheckBox5, Away::Analysis, kKeyEscape},
        FocusCase{"AnalysisByF3OnStart", false, ControlId::Button1, Away::Analysis, kKeyF3},
        FocusCase{"AnotherProgramOnABox", true, ControlId::CheckBox4, Away::AnotherProgram}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControllerTest, AFailingStoreIsReportedOnceRetriedQuietlyAndRecovers) {
    store_.failWrites = true;
    Open(kZeros);
    ASSERT_EQ(front_.reports, std::vector<std::string>{kFailedToSetData});
    EXPECT_EQ(front_.window.label10, "1000");  // shown before the write failed
    front_.CloseReport();

    // Each failed try doubles the pause before the next, up to a minute, and is not reported
    // again.
    ASSERT_NO_FATAL_FAILURE(FailedTries({500, 1000, 2000, 4000, 8000, 16000, 32000, 60000, 60000}));
    EXPECT_EQ(front_.reports.size(), 1u);

    // Once the store works again, the next try stores the record and the timer stops.
    TryWithTheStoreMended();
    EXPECT_EQ(store_.stored, 1000);

    // A settlement's failure follows its click: each one is reported, and the game goes on.
    store_.failWrites = true;
    for (std::size_t round = 1; round <= 2; ++round) {
        Round();
        front_.Deliver();
        ASSERT_EQ(front_.reports.size(), 1 + round);
        EXPECT_EQ(front_.reports.back(), kFailedToSetData);
        EXPECT_EQ(front_.window.label10, "1000");  // a record not stored is not shown
        EXPECT_EQ(controller_->GamePhase(), Phase::WaitingForDeal);
        front_.CloseReport();
    }
    const std::string best = front_.window.label2;

    // The best credit that they left unstored is tried again by Timer1, quietly, until it is
    // stored; then the timer stops.
    ASSERT_NO_FATAL_FAILURE(FailedTries({500, 1000}));
    EXPECT_EQ(front_.reports.size(), 3u);
    TryWithTheStoreMended();
    EXPECT_EQ(std::to_string(store_.stored), best);
    EXPECT_EQ(front_.window.label10, best);

    Round();
    front_.Deliver();
    EXPECT_EQ(front_.window.label10, "4600");
    EXPECT_EQ(store_.stored, 4600);
    EXPECT_EQ(front_.reports.size(), 3u);

    // A later failure is retried from half a second again.
    store_.failWrites = true;
    Round();
    front_.Deliver();
    front_.CloseReport();
    EXPECT_EQ(front_.timerInterval, 500);
}

TEST_F(ControllerTest, ShowsOneReportAtATimeAndHoldsTheHandlersWhileItIsOpen) {
    store_.failReads = true;
    Open(kZeros);
    ASSERT_EQ(front_.reports, std::vector<std::string>{kInvalidDataType});
    controller_->Report("second");
    controller_->ReportAndEnd("last");
    EXPECT_EQ(front_.reports.size(), 1u);

    // While it is open the ticks wait for it: no step is asked for.
    Tick();
    Tick();
    EXPECT_EQ(front_.reports.size(), 1u);
    EXPECT_TRUE(front_.timerActive);
    EXPECT_EQ(front_.timerInterval, 500);

    front_.CloseReport();
    EXPECT_EQ(front_.reports, (std::vector<std::string>{kInvalidDataType, "second"}));
    front_.CloseReport();
    EXPECT_EQ(front_.reports.back(), "last");
    EXPECT_FALSE(front_.ended);
    front_.CloseReport();
    EXPECT_EQ(front_.ended, EXIT_FAILURE);
}

// An error escaping a handler ends it and is reported; the window goes on.
TEST_F(ControllerTest, ReportsAnErrorThatEscapesAHandler) {
    class Failing final : public RandomSource {
    public:
        void Seed() override { throw std::runtime_error("kaputt"); }
        std::uint32_t Draw(std::uint32_t) override { return 0; }
    } failing;
    controller_ = std::make_unique<Controller>(front_, failing, record_);
    front_.controller = controller_.get();
    Click(ControlId::Button1);
    EXPECT_EQ(front_.reports, std::vector<std::string>{"kaputt"});
    EXPECT_EQ(controller_->GamePhase(), Phase::WaitingForDeal);
    front_.CloseReport();
}

}  // namespace
}  // namespace quintel
