// SPDX-License-Identifier: MIT
// The rules window, its texts in German; the amounts come from the game's own constants.
#include "rules_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "best_play_figures.h"
#include "decimal.h"
#include "game_state.h"
#include "pay_table.h"

namespace quintel {

namespace {

static_assert(kPayTable[kFlush].win < kPayTable[kStraight].win,
              "the rules say that a flush pays less than a straight");

struct KeyHelp {
    const char* key;
    const char* what;
};

// One row per key, in the order a player meets them.
constexpr KeyHelp kKeys[] = {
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

QString Decimal(std::int32_t value) { return QString::fromStdString(DecimalText(value)); }

QLabel* Text(const QString& text) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* Heading(const QString& text) {
    QLabel* label = Text(text);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// A heading and what follows it, kept together.
QVBoxLayout* Section(const QString& heading) {
    auto* section = new QVBoxLayout;
    section->setSpacing(2);
    section->addWidget(Heading(heading));
    return section;
}

QGridLayout* Table() {
    auto* table = new QGridLayout;
    table->setHorizontalSpacing(16);
    table->setVerticalSpacing(2);
    return table;
}

}  // namespace

RulesWindow::RulesWindow(QWidget* parent, const QString& recordPlace) : QDialog(parent) {
    setObjectName(QStringLiteral("RulesWindow"));
    setWindowTitle(QStringLiteral("Spielregeln"));
    auto* page = new QVBoxLayout(this);
    page->setSizeConstraint(QLayout::SetFixedSize);
    page->setSpacing(12);

    QVBoxLayout* round = Section(QStringLiteral("So geht eine Runde"));
    round->addWidget(Text(
        QStringLiteral("Jedes Spiel beginnt mit einem Guthaben von %1.\n"
                       "1. Start setzt %2 ein und gibt fünf Karten aus einem frisch gemischten "
                       "Spiel.\n"
                       "2. Kreuzen Sie das Kästchen unter jeder Karte an, die Sie tauschen wollen, "
                       "oder klicken Sie auf die Karte.\n"
                       "3. Tauschen ersetzt die angekreuzten Karten einmal; dann wird das Blatt "
                       "bewertet und der Gewinn gutgeschrieben.\n"
                       "Bei einem Guthaben von 0 oder weniger nimmt Start keine Runde mehr an: "
                       "Das Spiel ist verloren.\n"
                       "Erst ein neuer Start des Programms beginnt wieder mit %1.")
            .arg(Decimal(kStartCredit), Decimal(kStake))));
    page->addLayout(round);

    QVBoxLayout* pays = Section(QStringLiteral("Gewinne"));
    payTable_ = Table();
    payTable_->addWidget(Heading(QStringLiteral("Blatt")), 0, kHandColumn);
    payTable_->addWidget(Heading(QStringLiteral("Gewinn")), 0, kWinColumn, Qt::AlignRight);
    payTable_->addWidget(Heading(QStringLiteral("Bei bestem Spiel")), 0, kBestPlayColumn,
                         Qt::AlignRight);
    for (int category = 0; category < static_cast<int>(kPayTable.size()); ++category) {
        const Payout& payout = kPayTable[static_cast<std::size_t>(category)];
        payTable_->addWidget(Text(QString::fromUtf8(payout.text)), category + 1, kHandColumn);
        payTable_->addWidget(Text(Decimal(payout.win)), category + 1, kWinColumn, Qt::AlignRight);
        payTable_->addWidget(
            Text(QString::fromUtf8(kBestPlayFinals[static_cast<std::size_t>(category)].percent)),
            category + 1, kBestPlayColumn, Qt::AlignRight);
    }
    pays->addLayout(payTable_);
    pays->addWidget(
        Text(QStringLiteral("Das Ass zählt nur hoch:\nAss, 2, 3, 4, 5 ist keine Straße.\n"
                            "Ein Flach zahlt weniger\nals eine Straße.")));
    pays->addStretch();

    QVBoxLayout* keys = Section(QStringLiteral("Tasten"));
    QGridLayout* keyTable = Table();
    for (int row = 0; row < static_cast<int>(std::size(kKeys)); ++row) {
        keyTable->addWidget(Text(QString::fromUtf8(kKeys[row].key)), row, 0);
        keyTable->addWidget(Text(QString::fromUtf8(kKeys[row].what)), row, 1);
    }
    keys->addLayout(keyTable);
    keys->addStretch();

    auto* columns = new QHBoxLayout;
    columns->setSpacing(32);
    columns->addLayout(pays);
    columns->addLayout(keys);
    columns->addStretch();
    page->addLayout(columns);

    QVBoxLayout* hint = Section(QStringLiteral("Hinweis und bestes Spiel"));
    hint->addWidget(Text(
        QStringLiteral("H kreuzt die Karten an, die beim besten Halten getauscht werden: Es hält "
                       "die Karten mit dem höchsten zu erwartenden Gewinn\n"
                       "und nimmt dabei an, dass jede der 47 ungesehenen Karten gleich "
                       "wahrscheinlich ist. So gespielt zahlt Quintel im Mittel\n"
                       "%1 der Einsätze zurück; die Spalte „Bei bestem Spiel“ sagt, wie oft eine "
                       "Runde mit welchem Blatt endet.")
            .arg(QString::fromUtf8(kBestPlayReturn.percent))));
    page->addLayout(hint);

    QVBoxLayout* record = Section(QStringLiteral("Rekord"));
    record->addWidget(
        Text(QStringLiteral("Das beste je erreichte Guthaben wird gespeichert in:\n%1")
                 .arg(recordPlace)));
    page->addLayout(record);

    auto* close = new QPushButton(QStringLiteral("Schließen"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    page->addWidget(close, 0, Qt::AlignRight);
}

}  // namespace quintel
