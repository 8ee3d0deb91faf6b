// SPDX-License-Identifier: MIT
// The rules window's texts; the amounts come from the game's own constants.
#include "rules_text.h"

#include "best_play_figures.h"
#include "decimal.h"
#include "game_state.h"
#include "pay_table.h"

namespace quintel {

static_assert(kPayTable[kFlush].win < kPayTable[kStraight].win,
              "the rules say that a flush pays less than a straight");

RulesText Rules(std::string_view recordPlace) {
    RulesText rules;
    rules.title = "Spielregeln";
    rules.round = {
        "So geht eine Runde",
        "Jedes Spiel beginnt mit einem Guthaben von " + DecimalText(kStartCredit) +
            ".\n"
            "1. Start setzt " +
            DecimalText(kStake) +
            " ein und gibt fünf Karten aus einem frisch gemischten Spiel.\n"
            "2. Kreuzen Sie das Kästchen unter jeder Karte an, die Sie tauschen wollen, oder "
            "klicken Sie auf die Karte.\n"
            "3. Tauschen ersetzt die angekreuzten Karten einmal; dann wird das Blatt bewertet "
            "und der Gewinn gutgeschrieben.\n"
            "Bei einem Guthaben von 0 oder weniger nimmt Start keine Runde mehr an: Das Spiel "
            "ist verloren.\n"
            "Erst ein neuer Start des Programms beginnt wieder mit " +
            DecimalText(kStartCredit) + "."};

    rules.paysHeading = "Gewinne";
    rules.payColumns = {"Blatt", "Gewinn", "Bei bestem Spiel"};
    for (std::size_t category = 0; category < kPayTable.size(); ++category) {
        rules.payRows.push_back({std::string(kPayTable[category].text),
                                 DecimalText(kPayTable[category].win),
                                 std::string(kBestPlayFinals[category].percent)});
    }
    rules.paysNote =
        "Das Ass zählt nur hoch:\nAss, 2, 3, 4, 5 ist keine Straße.\n"
        "Ein Flach zahlt weniger\nals eine Straße.";

    // One row per key, in the order a player meets them.
    rules.keysHeading = "Tasten";
    rules.keys = {
        {"Eingabe", "klickt den Knopf mit dem Fokus; auf einem Kästchen: Tauschen"},
        {"1 bis 5", "kreuzt Karte 1 bis 5 zum Tauschen an oder ab"},
        {"H", "Hinweis: kreuzt die Karten an, die beim besten Halten getauscht werden"},
        {"Leertaste", "klickt den Knopf oder das Kästchen mit dem Fokus"},
        {"Tab", "geht zum nächsten Knopf oder Kästchen"},
        {"Alt+S", "Start"},
        {"Alt+T", "Tauschen"},
        {"F1", "zeigt diese Spielregeln"},
        {"Esc", "schließt sie wieder"},
    };

    rules.hint = {
        "Hinweis und bestes Spiel",
        "H kreuzt die Karten an, die beim besten Halten getauscht werden: Es hält die Karten "
        "mit dem höchsten zu erwartenden Gewinn\n"
        "und nimmt dabei an, dass jede der 47 ungesehenen Karten gleich wahrscheinlich ist. So "
        "gespielt zahlt Quintel im Mittel\n" +
            std::string(kBestPlayReturn.percent) +
            " der Einsätze zurück; die Spalte „Bei bestem Spiel“ sagt, wie oft eine Runde mit "
            "welchem Blatt endet."};
    rules.record = {"Rekord", "Das beste je erreichte Guthaben wird gespeichert in:\n" +
                                  std::string(recordPlace)};
    rules.close = "Schließen";
    return rules;
}

}  // namespace quintel
