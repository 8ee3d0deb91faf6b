// SPDX-License-Identifier: MIT
// The analysis window as the controller keeps it, on a front end without a toolkit: F3, each
// settlement's verdict and the run's tally, nothing of a hand before its exchange, and F2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller.h"
#include "controller_fixture.h"
#include "draws.h"
#include "fake_front_end.h"
#include "fakes.h"

namespace quintel {
namespace {

using testkit::kZeros;        // every deal is AH KC KS KD KH, and a ticked card is replaced by QS
using testkit::NothingHands;  // every deal is a hand of nothing, 2H AS 6S 8H 9S

class AnalysisTest : public testkit::ControllerFixture {
protected:
    void Open(std::vector<std::uint32_t> draws) {
        Make(std::move(draws));
        controller_->FirstFrame();
        controller_->Timer1Timer();
    }
    bool Key(char32_t key) { return controller_->KeyDown(key, false, false); }
    // A round with the boxes of these slots ticked.
    void Round(std::vector<int> ticked) {
        front_.Click(ControlId::Button1);
        for (const int slot : ticked) controller_->KeyDown(U'0' + slot, false, false);
        front_.Click(ControlId::Button2);
    }
    const AnalysisText& Shown() const { return *front_.analysis; }
    std::vector<std::string> Tally() const {
        std::vector<std::string> lines;
        for (const AnalysisText::TallyRow& row : Shown().tally) lines.push_back(row.line);
        return lines;
    }
};

TEST_F(AnalysisTest, F3OpensAndClosesItAndEscClosesIt) {
    Open(kZeros);
    EXPECT_FALSE(front_.analysisOpen);
    EXPECT_TRUE(Key(kKeyF3));
    ASSERT_TRUE(front_.analysisOpen);
    EXPECT_EQ(Shown().title, "Analyse");
    EXPECT_EQ(Shown().verdict, "Noch keine Runde bewertet");
    EXPECT_TRUE(Key(kKeyF3));
    EXPECT_FALSE(front_.analysisOpen);
    Key(kKeyF3);
    EXPECT_TRUE(Key(kKeyEscape));  // from the game
    EXPECT_FALSE(front_.analysisOpen);
    Key(kKeyF3);
    EXPECT_TRUE(controller_->AnalysisKeyDown(kKeyEscape));  // from its own window
    EXPECT_FALSE(front_.analysisOpen);
    Key(kKeyF3);
    EXPECT_TRUE(controller_->AnalysisKeyDown(kKeyF3));
    EXPECT_FALSE(front_.analysisOpen);
    EXPECT_FALSE(controller_->AnalysisKeyDown(U'H'));  // the window's own
}

// The four kings kept, the king of clubs given away, the ace given away (as good as keeping it):
// worths 1300, (3 * 900 + 44 * 200) / 47 = 11500/47 (one of three aces makes a full house) and
// 1300. The second ties with the seven other holds of the ace and three kings, or four cards
// of which three kings, at rank 3.
TEST_F(AnalysisTest, FollowsEachSettlementAndTalliesTheRun) {
    Open(kZeros);
    Key(kKeyF3);
    Round({});
    EXPECT_EQ(Shown().verdict, "Runde 1 – Beste Wahl");
    EXPECT_EQ(Shown().cardsLine,
              "Gegeben: Herz Ass, Kreuz König, Pik König, Karo König, Herz König");
    Round({2});
    EXPECT_EQ(Shown().verdict, "Runde 2 – Kosten: 1055,32");
    ASSERT_EQ(Shown().rows.size(), 6u);
    EXPECT_EQ(Shown().rows.back().line,
              "Halten Herz Ass, Pik König, Karo König, Herz König; Erwartung 244,68; Rang 3; "
              "Ihre Wahl");
    Round({1});
    EXPECT_EQ(Shown().verdict, "Runde 3 – Beste Wahl");
    EXPECT_EQ(Tally(),
              (std::vector<std::string>{
                  "Runden: 3", "Mit bester Wahl: 2", "Kosten der übrigen: 1055,32",
                  "Ausgezahlt: 933,33 % der Einsätze", "Wert Ihrer Wahl: 948,23 % der Einsätze",
                  "Bei bester Wahl: 80,3094 % der Einsätze"}));
    // Closed, it goes on counting, and shows the run when opened again.
    Key(kKeyF3);
    Round({});
    Key(kKeyF3);
    EXPECT_EQ(Shown().verdict, "Runde 4 – Beste Wahl");
}

TEST_F(AnalysisTest, ShowsNothingOfAHandBeforeItsExchange) {
    Open(kZeros);
    Key(kKeyF3);
    front_.Click(ControlId::Button1);
    EXPECT_EQ(Shown().verdict, "Noch keine Runde bewertet");
    EXPECT_EQ(Shown().notice, "Die Analyse von Runde 1 folgt nach Tauschen.");
    EXPECT_TRUE(Shown().rows.empty());
    EXPECT_EQ(Shown().cardsLine, "");
    front_.Click(ControlId::Button2);
    EXPECT_EQ(Shown().notice, "");

    // The next deal shows the round before, whatever is ticked, until Tauschen.
    front_.Click(ControlId::Button1);
    const std::string before = Shown().rows.front().line;
    EXPECT_EQ(Shown().verdict, "Runde 1 – Beste Wahl");
    EXPECT_EQ(Shown().notice, "Die Analyse von Runde 2 folgt nach Tauschen.");
    Key(U'2');
    Key(U'H');
    Key(kKeyF3);
    Key(kKeyF3);
    EXPECT_EQ(Shown().verdict, "Runde 1 – Beste Wahl");
    EXPECT_EQ(Shown().rows.front().line, before);
}

TEST_F(AnalysisTest, ANewRunStartsTheTallyAfresh) {
    Open(NothingHands());
    Key(kKeyF3);
    for (int round = 1; round <= 10; ++round) Round({});
    EXPECT_EQ(Tally()[0], "Runden: 10");
    EXPECT_EQ(Tally()[3], "Ausgezahlt: 0,00 % der Einsätze");
    front_.Click(ControlId::Button1);  // refused: the game is lost
    EXPECT_EQ(Tally()[0], "Runden: 10");
    EXPECT_EQ(Shown().notice, "");
    Key(kKeyF2);
    EXPECT_EQ(Shown().verdict, "Noch keine Runde bewertet");
    EXPECT_EQ(Tally()[0], "Runden: 0");
    EXPECT_EQ(Tally()[4], "Wert Ihrer Wahl: -");
    Round({});
    EXPECT_EQ(Tally()[0], "Runden: 1");
}

}  // namespace
}  // namespace quintel
