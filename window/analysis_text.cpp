// SPDX-License-Identifier: MIT
// The analysis window's texts; every figure is exact until it is written to two decimals.
#include "analysis_text.h"

#include <algorithm>
#include <utility>

#include "best_play_figures.h"
#include "card_texts.h"
#include "fraction_text.h"
#include "layout.h"
#include "pay_table.h"

namespace quintel {
namespace {

// kKeep is both a cell of the hold table and the first word of a row's spoken line, so a change of
// wording shows in both.
constexpr std::string_view kKeep = "Halten";
constexpr std::string_view kExchange = "Tauschen";
constexpr std::string_view kMine = "Ihre Wahl";

// numerator / (rounds * kStake * unit) in percent of the stakes, or "-" before the first round.
std::string ShareOfStakes(std::int64_t numerator, std::int64_t rounds, std::int64_t unit) {
    // With a stake of 100, the percent factor cancels the stake, leaving share = numerator /
    // (rounds * unit). Example: 250 credits paid over 5 rounds with unit 1 gives 50, that is 50 %
    // of the 500 staked.
    static_assert(kStake == 100, "a share of the stakes is the amount per round, in percent");
    // This also keeps the division from running with a zero denominator.
    if (rounds == 0) return std::string(kNoResultText);
    return FractionText(numerator, rounds * unit, 2) + " % der Einsätze";
}

// "Halten Herz Zehn, Pik Zehn", "Alle tauschen" or "Alle halten".
std::string HoldWords(const DealtHand& dealt, int keep) {
    // keep is a mask with bit k set when dealt card k is kept. Example: keep 9 (bits 0 and 3)
    // gives "Halten", a space, card 0, ", " and card 3.
    if (keep == 0) return "Alle tauschen";
    if (keep == kHolds - 1) return "Alle halten";
    std::string words(kKeep);
    const char* separator = " ";
    for (int k = 0; k < kHandSize; ++k) {
        if (!(keep >> k & 1)) continue;
        words += separator + CardName(dealt[k]);
        separator = ", ";
    }
    return words;
}

// Each cell reads the hold's mask bit for its card. The player's own hold gets the mark, and the
// spoken line repeats it at the end.
AnalysisText::Row RowOf(const RoundReview& review, const RankedHold& hold) {
    AnalysisText::Row row;
    row.rank = std::to_string(hold.rank);
    for (int k = 0; k < kHandSize; ++k) row.cells[k] = hold.keep >> k & 1 ? kKeep : kExchange;
    row.worth = "Erwartung " + WorthText(hold.worth);
    row.kept = hold.keep == review.kept;
    if (row.kept) row.mine = kMine;
    row.line = HoldWords(review.dealt, hold.keep) + "; " + row.worth + "; Rang " + row.rank;
    if (!row.mine.empty()) row.line += "; " + row.mine;
    return row;
}

}  // namespace

// Worth counts in parts of kWorthUnit per credit; FractionText divides it back to credits with two
// decimals.
std::string WorthText(Worth worth) { return FractionText(worth, kWorthUnit, 2); }

std::string Verdict(const RoundReview& review) {
    if (review.KeptBest()) return "Beste Wahl";
    // A hold can fall short of the best by less than half a hundredth, which two decimals
    // would show as no cost at all.
    if (review.Cost() * 200 < kWorthUnit) return "Kosten: unter 0,01";
    return "Kosten: " + WorthText(review.Cost());
}

AnalysisColumnTexts ColumnTexts() {
    // Both cell words and every card name are measured for the card columns.
    std::vector<std::string> cards{std::string(kKeep), std::string(kExchange)};
    for (int n = 1; n <= kDeckSize; ++n) cards.push_back(CardName(n));
    // The largest figures: a straight flush kept, and a run of it alone.
    const std::string best = WorthText(kPayTable[kStraightFlush].win * kWorthUnit);
    // An analysis with no round supplies the rank heading and the tally labels exactly as Analysis
    // writes them, so the widths follow any change of wording there.
    const AnalysisText text = Analysis(std::nullopt, {}, false);
    AnalysisColumnTexts columns;
    // The rank column is measured with its heading and with kHolds, taken as the widest rank
    // number.
    columns.holds.push_back({text.rankHeading, std::to_string(kHolds)});
    for (int k = 0; k < kHandSize; ++k) columns.holds.push_back(cards);
    columns.holds.push_back({"Erwartung " + best});
    columns.holds.push_back({std::string(kMine)});
    std::vector<std::string> labels;
    for (const AnalysisText::TallyRow& row : text.tally) labels.push_back(row.label);
    // The value column is measured against the largest share.
    columns.tally = {labels, {best + " % der Einsätze"}};
    return columns;
}

AnalysisText Analysis(const std::optional<RoundReview>& last, const RunTally& rounds,
                      bool exchangeAwaited) {
    AnalysisText text;
    text.title = "Analyse";
    // rounds includes the last round, so the number shown is the round just settled.
    text.verdict = last ? "Runde " + std::to_string(rounds.rounds) + " – " + Verdict(*last)
                        : "Noch keine Runde bewertet";
    if (exchangeAwaited) {
        text.notice =
            "Die Analyse von Runde " + std::to_string(rounds.rounds + 1) + " folgt nach Tauschen.";
    }
    text.rankHeading = "Rang";
    if (last) {
        text.cardsLine = "Gegeben:";
        const char* separator = " ";
        for (int k = 0; k < kHandSize; ++k) {
            text.cards[k] = CardName(last->dealt[k]);
            text.cardsLine += separator + text.cards[k];
            separator = ", ";
        }
        // This needs at least kShownHolds ranked holds; they are shown in ranking order, best
        // first.
        for (int place = 0; place < AnalysisText::kShownHolds; ++place) {
            text.rows.push_back(RowOf(*last, last->ranking[place]));
        }
        // A hold whose place is kShownHolds or more is not among the rows above and gets one extra
        // row, so there are at most kMostRows.
        if (last->keptPlace >= AnalysisText::kShownHolds) {
            text.rows.push_back(RowOf(*last, last->Kept()));
        }
    }
    text.tallyHeading = "Bisher in diesem Spiel";
    // shownCost is divided by 100, so it counts hundredths of a credit. keptWorth is divided by
    // kWorthUnit and by the rounds.
    const std::pair<std::string, std::string> tally[] = {
        {"Runden", std::to_string(rounds.rounds)},
        {"Mit bester Wahl", std::to_string(rounds.bestRounds)},
        {"Kosten der übrigen", FractionText(rounds.shownCost, 100, 2)},
        {"Ausgezahlt", ShareOfStakes(rounds.wins, rounds.rounds, 1)},
        {"Wert Ihrer Wahl", ShareOfStakes(rounds.keptWorth, rounds.rounds, kWorthUnit)},
        {"Bei bester Wahl", std::string(kBestPlayReturn.percent) + " der Einsätze"},
    };
    for (const auto& [label, value] : tally) {
        // The spoken line joins label and value, e.g. "Runden: 12".
        text.tally.push_back({label, value, label + ": " + value});
    }
    text.close = "Schließen";
    return text;
}

}  // namespace quintel
