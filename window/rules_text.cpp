// SPDX-License-Identifier: MIT
// The rules window's texts; the amounts come from the game's own constants.
#include "rules_text.h"

#include "best_play_figures.h"
#include "decimal.h"
#include "game_state.h"
#include "pay_table.h"

namespace quintel {

// The build fails if the pay table is changed so that a flush pays as much as a straight or more,
// since paysNote below states the opposite as a rule.
static_assert(kPayTable[kFlush].win < kPayTable[kStraight].win,
              "the rules say that a flush pays less than a straight");

// Every text is built anew on each call from the game's constants; only recordPlace comes from the
// caller, and it is copied into the record's body.
RulesText Rules(std::string_view recordPlace) {
    // Formatted once because the round's text names the start credit twice: for the first game and
    // for the new game after F2.
    const std::string start = DecimalText(kStartCredit);
    RulesText rules;
    rules.title = "Spielregeln";
    rules.round = {
        "So geht eine Runde",
        "Jedes Spiel beginnt mit einem Guthaben von " + start +
            ".\n"
            "1. Start setzt " +
            DecimalText(kStake) +
            " vom Guthaben ein und gibt fünf Karten aus einem frisch gemischten Kartenspiel: "
            "Ihr Blatt.\n"
            "2. Setzen Sie ein Häkchen unter jede Karte, die Sie tauschen möchten, oder klicken "
            "Sie auf die Karte selbst.\n"
            "3. Tauschen ersetzt die Karten mit Häkchen ein einziges Mal. Danach wird das Blatt "
            "bewertet, und der Gewinn wird Ihrem Guthaben gutgeschrieben.\n"
            "Ist das Guthaben auf 0 oder darunter gesunken, beginnt Start keine Runde mehr, und "
            "das Spiel ist verloren. F2 beginnt dann ein neues Spiel mit " +
            start + "; der Rekord bleibt erhalten."};

    rules.paysHeading = "Gewinne";
    rules.payColumns = {"Blatt", "Gewinn", "Häufigkeit"};
    // kPayTable and kBestPlayFinals are read at the same index, so both must list the hand
    // categories in the same order, and kBestPlayFinals must have an entry for each of
    // kPayTable's.
    for (std::size_t category = 0; category < kPayTable.size(); ++category) {
        // The brace list's order is the columns' order: hand, win, then how often a round ends
        // with that hand.
        rules.payRows.push_back({std::string(kPayTable[category].text),
                                 DecimalText(kPayTable[category].win),
                                 std::string(kBestPlayFinals[category].percent)});
        // Taken after the push_back, so it refers to the row just added and is used before the
        // next push_back can move the vector's storage.
        const auto& row = rules.payRows.back();
        // Puts each cell after its heading: a row of hand H, win W and share P becomes "H: Gewinn
        // W, Häufigkeit P".
        rules.payLines.push_back(
            row[RulesText::kHandColumn] + ": " + rules.payColumns[RulesText::kWinColumn] + " " +
            row[RulesText::kWinColumn] + ", " + rules.payColumns[RulesText::kBestPlayColumn] + " " +
            row[RulesText::kBestPlayColumn]);
    }
    rules.paysNote =
        "Das Ass zählt nur hoch: Ass, 2, 3, 4, 5 ist keine Straße. Ein Flach zahlt weniger als "
        "eine Straße.";
    rules.settled = "zuletzt bewertet";

    // One row per key, in the order a player meets them.
    rules.keysHeading = "Tasten";
    rules.keys = {
        {"Eingabetaste", "betätigt die Schaltfläche mit dem Fokus, auf einem Kästchen Tauschen"},
        {"1 bis 5", "setzt oder entfernt das Häkchen unter Karte 1 bis 5"},
        {"H", "Hinweis: setzt die Häkchen wie bei bester Spielweise"},
        {"Leertaste", "betätigt die Schaltfläche oder das Kästchen mit dem Fokus"},
        {"Tab", "bringt den Fokus zum nächsten Element"},
        {"Alt+S", "Start"},
        {"Alt+T", "Tauschen"},
        {"F1", "zeigt diese Spielregeln neben dem Spiel oder schließt sie"},
        {"Esc", "schließt die Spielregeln und die Analyse"},
        {"F2", "Neues Spiel, nachdem ein Spiel verloren ist"},
        {"F3", "zeigt die Analyse der letzten Runde neben dem Spiel oder schließt sie"},
    };

    // The return is taken as ready text from kBestPlayReturn, so it follows the computed best-play
    // figures and is not formatted here.
    rules.hint = {
        "Hinweis und beste Spielweise",
        "H setzt die Häkchen genau unter die Karten, deren Tausch den höchsten zu erwartenden "
        "Gewinn bringt; dabei gilt jede der 47 ungesehenen Karten als gleich wahrscheinlich. Bei "
        "dieser Spielweise zahlt Quintel im Mittel " +
            std::string(kBestPlayReturn.percent) +
            " der Einsätze zurück. Die Spalte „Häufigkeit“ zeigt, wie oft eine Runde bei dieser "
            "Spielweise mit welchem Blatt endet. Das zuletzt bewertete Blatt ist hervorgehoben."};
    rules.record = {"Rekord", "Das beste jemals erreichte Guthaben wird gespeichert in:\n" +
                                  std::string(recordPlace)};
    rules.close = "Schließen";
    return rules;
}

}  // namespace quintel
