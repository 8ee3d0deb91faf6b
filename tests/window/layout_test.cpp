// SPDX-License-Identifier: MIT
// The window's one description: what each front end builds from it holds together.
#include "layout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "card_texts.h"
#include "keys.h"
#include "record_store.h"
#include "reports.h"
#include "window_placement.h"

namespace quintel {
namespace {

TEST(Layout, TabOrderIsTheOrderOfCreationAndReachesOnlyButtonsAndBoxes) {
    int last = -1;
    std::set<std::string_view> names;
    for (const ControlDescription& c : kControls) {
        EXPECT_TRUE(names.insert(c.name).second) << c.name;
        const bool focusable = c.kind == Kind::Button || c.kind == Kind::CheckBox;
        EXPECT_EQ(c.tabOrder >= 0, focusable) << c.name;
        if (c.tabOrder >= 0) {
            EXPECT_EQ(c.tabOrder, last + 1) << c.name;
            last = c.tabOrder;
        }
    }
    EXPECT_EQ(last, 6);
}

// Each window operation reaches a control of the kind it changes.
TEST(Layout, WindowOperationsReachControlsOfTheirKind) {
    for (ControlId id : kCaptionControls)
        EXPECT_EQ(Described(id).kind, Kind::Text) << Described(id).name;
    for (ControlId id : kNoticeControls) {
        EXPECT_EQ(Described(id).kind, Kind::Text) << Described(id).name;
        EXPECT_FALSE(Described(id).initially) << Described(id).name;
    }
    for (ControlId id : kEnabledControls)
        EXPECT_NE(Described(id).kind, Kind::Text) << Described(id).name;
    EXPECT_EQ(kEnabledControls[static_cast<int>(CheckBox(3))], kExchangeBoxes[2]);
    for (int k = 1; k <= 5; ++k) {
        const ControlDescription& box = Described(kExchangeBoxes[k - 1]);
        EXPECT_EQ(box.accessibleName, "Karte " + std::to_string(k) + " tauschen");
        EXPECT_EQ(box.name, "CheckBox" + std::to_string(k));
        const ControlDescription& frame = Described(kCardFrames[k - 1]);
        EXPECT_EQ(frame.name, "Bevel" + std::to_string(k));
        // The box stands under its frame.
        EXPECT_GT(box.bounds.left, frame.bounds.left);
        EXPECT_LT(box.bounds.left, frame.bounds.left + frame.bounds.width);
    }
}

TEST(CardNames, AreGermanSuitThenRank) {
    const std::pair<int, const char*> names[] = {
        {1, "Herz Zwei"},   {2, "Karo Zwei"},  {3, "Pik Zwei"},  {4, "Kreuz Zwei"},
        {14, "Karo Fünf"},  {33, "Herz Zehn"}, {39, "Pik Bube"}, {46, "Karo König"},
        {44, "Kreuz Dame"}, {51, "Pik Ass"},   {52, "Kreuz Ass"}};
    for (const auto& [n, name] : names) EXPECT_EQ(CardName(n), name) << n;
}

TEST(Keys, EachKeyHasItsCommand) {
    const std::pair<char32_t, KeyCommand> keys[] = {
        {U'1', {Command::Tick, 1}},       {U'5', {Command::Tick, 5}},
        {U'\r', {Command::Press, 0}},     {U'H', {Command::Hint, 0}},
        {kKeyF1, {Command::Rules, 0}},    {U'0', {Command::None, 0}},
        {U'6', {Command::None, 0}},       {U' ', {Command::None, 0}},
        {kKeyF2, {Command::NewGame, 0}},  {kKeyEscape, {Command::CloseWindows, 0}},
        {kKeyF3, {Command::Analysis, 0}},
    };
    for (const auto& [key, want] : keys) {
        const KeyCommand got = CommandForKey(key);
        EXPECT_EQ(got.command, want.command) << static_cast<std::uint32_t>(key);
        EXPECT_EQ(got.box, want.box) << static_cast<std::uint32_t>(key);
    }
}

// The main window of 1002 x 490 with its frame, as at 200 %, at the layout's place on screens
// of several sizes and task bars.
TEST(MainWindowPlace, TheLayoutsWhereItFitsElseMovedJustEnough) {
    const Bounds place{508, 296, 1002, 490};
    const struct {
        const char* name;
        Bounds screen;
        int left, top;
    } rows[] = {
        {"fits", {0, 0, 1920, 1080}, 508, 296},
        {"past the right edge", {0, 0, 1280, 800}, 278, 296},
        {"past the bottom too, over a task bar", {0, 0, 1366, 728}, 364, 238},
        {"a task bar on the left and on the top", {600, 400, 1320, 680}, 600, 400},
        {"a screen smaller than the window", {0, 0, 800, 600}, 0, 110},
        {"smaller both ways", {0, 0, 640, 480}, 0, 0},
    };
    for (const auto& row : rows) {
        const Bounds got = OnScreen(place, row.screen);
        EXPECT_EQ(got.left, row.left) << row.name;
        EXPECT_EQ(got.top, row.top) << row.name;
        EXPECT_EQ(got.width, place.width) << row.name;
        EXPECT_EQ(got.height, place.height) << row.name;
    }
}

// The rules window of 446 x 700 beside a main window at (254, 148) of 501 x 251 with its
// frame, on screens of several sizes; and the same window scrolled where the room cuts it,
// with bars 17 pixels thick: a cut height widens it by the vertical bar, a cut width heightens
// it by the horizontal one, where the room lets it.
TEST(RulesPlace, BesideTheMainWindowNeverOverIt) {
    const Bounds main{254, 148, 501, 251};
    const struct {
        const char* name;
        Bounds screen;
        int bars;
        Bounds want;
    } rows[] = {
        {"room on the right", {0, 0, 1920, 1080}, 0, {763, 148, 446, 700}},
        {"room only below", {0, 0, 1000, 1400}, 0, {254, 407, 446, 700}},
        {"below, pushed left", {0, 0, 600, 1400}, 0, {154, 407, 446, 700}},
        // Cut in its height alone below rather than in both on the left, where more would show.
        {"room nowhere: below, cut in one direction", {0, 0, 800, 600}, 0, {254, 407, 446, 193}},
        {"no room at all: seen over the main window",
         {254, 148, 501, 251},
         0,
         {254, 148, 446, 251}},
        {"right, pushed up", {0, 0, 1920, 800}, 0, {763, 100, 446, 700}},
        {"scrolled, nothing cut", {0, 0, 1920, 1080}, 17, {763, 148, 446, 700}},
        {"scrolled, height cut", {0, 0, 1920, 600}, 17, {763, 0, 463, 600}},
        {"scrolled, height cut, no room for the bar", {0, 0, 1209, 600}, 17, {763, 0, 446, 600}},
        {"scrolled, width cut", {0, 0, 1100, 720}, 17, {763, 3, 337, 717}},
        {"scrolled, cut in one direction", {0, 0, 800, 600}, 17, {254, 407, 463, 193}},
    };
    for (const auto& row : rows) {
        const Bounds got = row.bars == 0 ? BesideMainWindow(main, 446, 700, row.screen, kRulesGap)
                                         : ScrolledBesideMainWindow(main, 446, 700, row.screen,
                                                                    kRulesGap, row.bars, row.bars);
        EXPECT_EQ(got.left, row.want.left) << row.name;
        EXPECT_EQ(got.top, row.want.top) << row.name;
        EXPECT_EQ(got.width, row.want.width) << row.name;
        EXPECT_EQ(got.height, row.want.height) << row.name;
    }
}

// Every report the store or the window raises keeps its message and gets an explanation that
// names the record's place where the player can act on it; a message it does not know gets none.
TEST(Reports, EachMessageHasItsExplanation) {
    const struct {
        std::string message;
        bool namesPlace;
    } rows[] = {
        {kFailedToSetData, true},
        {kFailedToGetData, true},
        {kInvalidDataType, true},
        {kStoreDamaged, true},
        {kStoreTooLarge, true},
        {kRecordNotSynced + std::string("/x (Input/output error)."), true},
        {kFailedToSetData + std::string(": in „/x“ darf auch die Gruppe „staff“ schreiben"), false},
        {kFailedToSetDataVolatile, true},
        {kRecordLockedByOther, false},
        {std::string(kLockFileOfAnotherUser) + "/x/Quintel.record.lock.", false},
        {std::string(kLockFileUnopenable) + "/x/Quintel.record.lock (keine gewöhnliche Datei).",
         false},
        {std::string(kCannotLockRecord) + "/x/Quintel.record.lock (No locks available).", false},
        {DamagedFaceMessage(7, "kaputt"), false},
        {MisfitFaceMessage(7, 70, 96, 1), false},
    };
    std::set<std::string> explanations;
    for (const auto& row : rows) {
        const std::string explanation = ReportExplanation(row.message, "ORT");
        EXPECT_FALSE(explanation.empty()) << row.message;
        EXPECT_EQ(explanation.find("ORT") != std::string::npos, row.namesPlace) << row.message;
        explanations.insert(explanation);
        EXPECT_EQ(ReportText(row.message, "ORT"), row.message + "\n\n" + explanation);
    }
    EXPECT_EQ(explanations.size(), std::size(rows) - 1);  // the two face reports share one
    EXPECT_EQ(ReportExplanation("Unbekannt", "ORT"), "");
    EXPECT_EQ(ReportText("Unbekannt", "ORT"), "Unbekannt");
}

// A store that is there and cannot be used is told why, not asked to be made readable.
TEST(Reports, AStoreThatCannotBeUsedIsToldWhy) {
    const struct {
        const char* message;
        const char* cause;
    } rows[] = {
        {kStoreDamaged, "beschädigt"},
        {kStoreTooLarge, "zu groß"},
        {"Failed to set data for 'Quintel': the browser refused localStorage (SecurityError)",
         "Der Browser"},
    };
    for (const auto& row : rows) {
        const std::string explanation = ReportExplanation(row.message, "ORT");
        EXPECT_NE(explanation.find(row.cause), std::string::npos) << explanation;
        EXPECT_EQ(explanation.find("lesen darf"), std::string::npos) << explanation;
    }
}

// A long path in a report may break after each slash, a short word and the spaces stay.
TEST(Reports, ALongPathMayBreakAfterItsSlashes) {
    const std::string path = "/home/anna/" + std::string(40, 'd') + "/Orvell/Quintel.conf";
    EXPECT_EQ(WithPathBreaks("in „" + path + "“ und a/b"),
              "in „/\u200Bhome/\u200Banna/\u200B" + std::string(40, 'd') +
                  "/\u200BOrvell/\u200BQuintel.conf“ und a/b");
}

// A folder refused for whoever else may write there is told what lifts the refusal.
TEST(Reports, ARefusedFolderIsToldWhatToDo) {
    const struct {
        std::string cause;
        const char* advice;
    } rows[] = {
        {"in „/home/anna/.config“ darf auch die Gruppe „staff“ schreiben",
         "chmod g-w '/home/anna/.config'"},
        {"in „/home/anna/.config“ dürfen alle Benutzer schreiben",
         "chmod o-w '/home/anna/.config'"},
        {"in „/home/anna's“ kommen Dateien nur hinzu, keine wird ersetzt (chattr +a)",
         "chattr -a '/home/anna'\\''s'"},
        {"„/home/anna“ gehört einem anderen Benutzer", "dem '/home/anna' gehört"},
    };
    for (const auto& row : rows) {
        const std::string explanation =
            ReportExplanation(kFailedToSetData + (": " + row.cause), "ORT");
        EXPECT_NE(explanation.find(row.advice), std::string::npos) << explanation;
    }
}

}  // namespace
}  // namespace quintel
