// SPDX-License-Identifier: MIT
// The review of a settled round: the verdict and cost of a hold and the run's tally, as the
// analysis window shows them.
#include "round_review.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "analysis_text.h"
#include "fakes.h"

namespace quintel {
namespace {

DealtHand Hand(const char* text) {
    const std::vector<int> cards = testkit::Cards(text);
    DealtHand hand{};
    for (int k = 0; k < kHandSize; ++k) hand[k] = cards.at(k);
    return hand;
}

// The costs were counted apart from the game's code, draw by draw with the usual ranking of
// hands: the pair of nines kept is worth 94330/1081, the pair with the king 84850/1081, the
// three odd cards 24350/1081; of the nothing hand, the nine alone 120160/3243, the king alone
// 1232600/35673 and a new hand 52407400/1533939; of the hand with two hearts, the seven and
// ten 120380/3243, the ten alone 441380/11891.
struct VerdictCase {
    const char* name;
    const char* cards;
    int kept;  // keep-mask
    const char* verdict;
    int rank;
};

const VerdictCase kVerdicts[] = {
    {"KeepsThePair", "9H 2D 9S KC 5H", 0b00101, "Beste Wahl", 1},
    // The hint keeps the kicker too; either way four of a kind is sure.
    {"TiesWithTheBestByDroppingTheKicker", "3H 3D 3S 3C KH", 0b01111, "Beste Wahl", 1},
    {"DiscardsThePair", "9H 2D 9S KC 5H", 0b11010, "Kosten: 64,74", 24},
    {"KeepsAKickerWithThePair", "9H 2D 9S KC 5H", 0b01101, "Kosten: 8,77", 2},
    {"KeepsTheHighCardInsteadOfTheMiddleOne", "2H 5D 9S JC KH", 0b10000, "Kosten: 2,50", 5},
    {"ExchangesAllFive", "2H 5D 9S JC KH", 0b00000, "Kosten: 2,89", 6},
    {"FallsShortByLessThanAHundredth", "2H 3D 4D 7H TH", 0b10000, "Kosten: unter 0,01", 2},
};

void PrintTo(const VerdictCase& c, std::ostream* out) { *out << c.name; }

class Verdicts : public testing::TestWithParam<VerdictCase> {};

TEST_P(Verdicts, NameTheCostAgainstTheBestHold) {
    const VerdictCase& c = GetParam();
    const RoundReview review = ReviewRound(Hand(c.cards), c.kept);
    EXPECT_EQ(Verdict(review), c.verdict);
    EXPECT_EQ(review.Kept().keep, c.kept);
    EXPECT_EQ(review.Kept().rank, c.rank);
    EXPECT_EQ(review.KeptBest(), c.rank == 1);
    EXPECT_EQ(review.Best().keep, ChooseHold(HoldOutcomes(Hand(c.cards))))
        << "the analysis's best hold is not the one the hint ticks for";

    // The window shows the five best and the player's hold wherever it ranks, marked.
    RunTally tally;
    tally.Add(review, 0);
    const AnalysisText text = Analysis(review, tally, false);
    EXPECT_EQ(text.verdict, std::string("Runde 1 – ") + c.verdict);
    EXPECT_EQ(text.rows.size(), c.rank > AnalysisText::kShownHolds ? 6u : 5u);
    int marked = 0;
    for (const AnalysisText::Row& row : text.rows) {
        if (row.mine.empty()) continue;
        ++marked;
        EXPECT_EQ(row.rank, std::to_string(c.rank));
        EXPECT_NE(row.line.find("Ihre Wahl"), std::string::npos) << row.line;
    }
    EXPECT_EQ(marked, 1);
}

INSTANTIATE_TEST_SUITE_P(Holds, Verdicts, testing::ValuesIn(kVerdicts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Analysis, RowsReadAsOneLineAndEqualWorthsShareTheirRank) {
    const AnalysisText text = Analysis(ReviewRound(Hand("9H 2D 9S KC 5H"), 0b01101), {}, false);
    ASSERT_EQ(text.rows.size(), 5u);
    EXPECT_EQ(text.cardsLine, "Gegeben: Herz Neun, Karo Zwei, Pik Neun, Kreuz König, Herz Fünf");
    const std::vector<std::string> ranks = {text.rows[0].rank, text.rows[1].rank, text.rows[2].rank,
                                            text.rows[3].rank, text.rows[4].rank};
    EXPECT_EQ(ranks, (std::vector<std::string>{"1", "2", "2", "2", "5"}));
    const AnalysisText::Row& best = text.rows[0];
    EXPECT_EQ(best.cells[0], "Halten");
    EXPECT_EQ(best.cells[1], "Tauschen");
    EXPECT_EQ(best.worth, "Erwartung 87,26");
    EXPECT_EQ(best.line, "Halten Herz Neun, Pik Neun; Erwartung 87,26; Rang 1");
    // Among the kickers the hint's order puts the lower slots first: the player's king is third.
    EXPECT_EQ(text.rows[2].line,
              "Halten Herz Neun, Pik Neun, Kreuz König; Erwartung 78,49; Rang 2; Ihre Wahl");
}

TEST(Analysis, NeverShowsTheHandWhileTheExchangeIsAwaited) {
    // Before the first settlement there is nothing to show; after it, the last settled round.
    const AnalysisText first = Analysis(std::nullopt, {}, true);
    EXPECT_EQ(first.verdict, "Noch keine Runde bewertet");
    EXPECT_EQ(first.notice, "Die Analyse von Runde 1 folgt nach Tauschen.");
    EXPECT_TRUE(first.rows.empty());
    EXPECT_EQ(first.cards[0], "");

    const RoundReview settled = ReviewRound(Hand("9H 2D 9S KC 5H"), 0b00101);
    RunTally tally;
    tally.Add(settled, 50);
    const AnalysisText next = Analysis(settled, tally, true);
    EXPECT_EQ(next.verdict, "Runde 1 – Beste Wahl");
    EXPECT_EQ(next.notice, "Die Analyse von Runde 2 folgt nach Tauschen.");
    EXPECT_EQ(next.cards[0], "Herz Neun");
    EXPECT_EQ(Analysis(settled, tally, false).notice, "");
}

std::vector<std::string> TallyLines(const AnalysisText& text) {
    std::vector<std::string> lines;
    for (const AnalysisText::TallyRow& row : text.tally) lines.push_back(row.line);
    return lines;
}

TEST(Analysis, TalliesTheRun) {
    EXPECT_EQ(TallyLines(Analysis(std::nullopt, {}, false)),
              (std::vector<std::string>{
                  "Runden: 0", "Mit bester Wahl: 0", "Kosten der übrigen: 0,00", "Ausgezahlt: -",
                  "Wert Ihrer Wahl: -", "Bei bester Wahl: 80,3094 % der Einsätze"}));

    // The pair kept and paid 50, the pair thrown away for nothing, the king kept with the pair
    // and paid 100: worths 94330/1081, 24350/1081 and 84850/1081, costs 0, 69980/1081 and
    // 9480/1081.
    struct Round {
        const char* cards;
        int kept;
        std::int32_t win;
    };
    const Round run[] = {
        {"9H 2D 9S KC 5H", 0b00101, 50},
        {"9H 2D 9S KC 5H", 0b11010, 0},
        {"9H 2D 9S KC 5H", 0b01101, 100},
    };
    RunTally tally;
    std::optional<RoundReview> last;
    for (const Round& round : run) {
        last = ReviewRound(Hand(round.cards), round.kept);
        tally.Add(*last, round.win);
    }
    EXPECT_EQ(tally.rounds, 3);
    EXPECT_EQ(tally.bestRounds, 1);
    EXPECT_EQ(tally.shownCost, 6474 + 877);
    EXPECT_EQ(tally.wins, 150);
    const AnalysisText text = Analysis(last, tally, false);
    EXPECT_EQ(text.verdict, "Runde 3 – Kosten: 8,77");
    // 203530/3243 = 62,76 per round of 100; 79460/1081 = 73,51.
    EXPECT_EQ(TallyLines(text),
              (std::vector<std::string>{
                  "Runden: 3", "Mit bester Wahl: 1", "Kosten der übrigen: 73,51",
                  "Ausgezahlt: 50,00 % der Einsätze", "Wert Ihrer Wahl: 62,76 % der Einsätze",
                  "Bei bester Wahl: 80,3094 % der Einsätze"}));
}

// The cost of the other rounds is the sum of the costs their verdicts showed, each to the
// hundredth, not the exact sum rounded once, which can stand a hundredth off it.
TEST(Analysis, TalliesTheCostsAsTheVerdictsShowedThem) {
    RunTally tally;
    std::int64_t shown = 0;  // in hundredths
    for (const VerdictCase& c : kVerdicts) {
        const RoundReview review = ReviewRound(Hand(c.cards), c.kept);
        tally.Add(review, 0);
        const std::string verdict = Analysis(review, tally, false).verdict;
        const std::size_t figure = verdict.find_first_of("0123456789", verdict.find("Kosten: "));
        if (verdict.find("Kosten: ") == std::string::npos ||
            verdict.find("unter") != std::string::npos) {
            continue;
        }
        const std::string digits = verdict.substr(figure);
        const std::size_t comma = digits.find(',');
        shown += std::stoll(digits.substr(0, comma)) * 100 + std::stoll(digits.substr(comma + 1));
    }
    const std::string sum = std::to_string(shown / 100) + "," + (shown % 100 < 10 ? "0" : "") +
                            std::to_string(shown % 100);
    EXPECT_EQ(TallyLines(Analysis(std::nullopt, tally, false))[2], "Kosten der übrigen: " + sum);
}

}  // namespace
}  // namespace quintel
