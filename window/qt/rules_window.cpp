// SPDX-License-Identifier: MIT
// The rules window on Qt, laid out from its texts.
#include "rules_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls.h"
#include "rules_text.h"

namespace quintel {

namespace {

QLabel* Text(const std::string& text) {
    auto* label = new QLabel(Utf8(text));
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* Heading(const std::string& text) {
    QLabel* label = Text(text);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// A heading and what follows it, kept together.
QVBoxLayout* Section(const std::string& heading) {
    auto* section = new QVBoxLayout;
    section->setSpacing(2);
    section->addWidget(Heading(heading));
    return section;
}

QVBoxLayout* Section(const RulesText::Section& text) {
    QVBoxLayout* section = Section(text.heading);
    section->addWidget(Text(text.body));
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
    const RulesText text = Rules(recordPlace.toStdString());
    setObjectName(QStringLiteral("RulesWindow"));
    setWindowTitle(Utf8(text.title));
    auto* page = new QVBoxLayout(this);
    page->setSizeConstraint(QLayout::SetFixedSize);
    page->setSpacing(12);
    page->addLayout(Section(text.round));

    QVBoxLayout* pays = Section(text.paysHeading);
    payTable_ = Table();
    const Qt::Alignment align[] = {Qt::Alignment(), Qt::AlignRight, Qt::AlignRight};
    for (int column = 0; column < 3; ++column) {
        payTable_->addWidget(Heading(text.payColumns[column]), 0, column, align[column]);
    }
    for (int row = 0; row < static_cast<int>(text.payRows.size()); ++row) {
        for (int column = 0; column < 3; ++column) {
            payTable_->addWidget(Text(text.payRows[row][column]), row + 1, column, align[column]);
        }
    }
    pays->addLayout(payTable_);
    pays->addWidget(Text(text.paysNote));
    pays->addStretch();

    QVBoxLayout* keys = Section(text.keysHeading);
    QGridLayout* keyTable = Table();
    for (int row = 0; row < static_cast<int>(text.keys.size()); ++row) {
        keyTable->addWidget(Text(text.keys[row].key), row, 0);
        keyTable->addWidget(Text(text.keys[row].what), row, 1);
    }
    keys->addLayout(keyTable);
    keys->addStretch();

    auto* columns = new QHBoxLayout;
    columns->setSpacing(32);
    columns->addLayout(pays);
    columns->addLayout(keys);
    columns->addStretch();
    page->addLayout(columns);
    page->addLayout(Section(text.hint));
    page->addLayout(Section(text.record));

    auto* close = new QPushButton(Utf8(text.close));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    page->addWidget(close, 0, Qt::AlignRight);
}

}  // namespace quintel
