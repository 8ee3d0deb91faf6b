// SPDX-License-Identifier: MIT
// The rules window on Qt, laid out from its texts.
#include "rules_window.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "controls.h"
#include "placement.h"
#include "rules_text.h"
#include "style.h"

namespace quintel {

namespace {

QLabel* Text(const std::string& text) {
    auto* label = new QLabel(FromUtf8(text));
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* Paragraphs(const std::string& text) {
    QLabel* label = Text(text);
    label->setWordWrap(true);
    // Sized here: a page that is not a window of its own does not ask a wrapped text's height
    // for its width, and would squeeze the rest instead.
    label->setFixedSize(RulesText::kTextWidth, label->heightForWidth(RulesText::kTextWidth));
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
    section->setSpacing(RulesText::kHeadingGap);
    section->addWidget(Heading(heading));
    return section;
}

QVBoxLayout* Section(const RulesText::Section& text) {
    QVBoxLayout* section = Section(text.heading);
    section->addWidget(Paragraphs(text.body));
    return section;
}

QGridLayout* Table() {
    auto* table = new QGridLayout;
    table->setHorizontalSpacing(RulesText::kCellGap);
    table->setVerticalSpacing(RulesText::kRowGap);
    return table;
}

}  // namespace

RulesWindow::RulesWindow(QWidget* parent, const QString& recordPlace)
    : QWidget(parent, Qt::Window) {
    const RulesText text = Rules(recordPlace.toStdString());
    setObjectName(QStringLiteral("RulesWindow"));
    setWindowTitle(FromUtf8(text.title));
    // The focus stays in the game, which plays on by its keys while the table is in view.
    setAttribute(Qt::WA_ShowWithoutActivating);
    settledName_ = FromUtf8(text.settled);

    auto* pageWidget = new QWidget;
    auto* page = new QVBoxLayout(pageWidget);
    page->setSizeConstraint(QLayout::SetFixedSize);
    page->setSpacing(RulesText::kSectionGap);
    page->addLayout(Section(text.round));

    QVBoxLayout* pays = Section(text.paysHeading);
    payTable_ = Table();
    // Made first, so that the row's texts are drawn over it.
    mark_ = new QWidget;
    mark_->setObjectName(QStringLiteral("Mark"));
    mark_->setAutoFillBackground(true);
    QPalette bar = mark_->palette();
    bar.setColor(QPalette::Window, StrongHighlight(bar));
    mark_->setPalette(bar);
    mark_->hide();
    payTable_->addWidget(mark_, 1, 0, 1, RulesText::kPayColumns);
    const Qt::Alignment align[] = {Qt::Alignment(), Qt::AlignRight, Qt::AlignRight};
    for (int column = 0; column < RulesText::kPayColumns; ++column) {
        payTable_->addWidget(Heading(text.payColumns[column]), 0, column, align[column]);
    }
    for (int row = 0; row < static_cast<int>(text.payRows.size()); ++row) {
        for (int column = 0; column < RulesText::kPayColumns; ++column) {
            payTable_->addWidget(Text(text.payRows[row][column]), row + 1, column, align[column]);
        }
    }
    pays->addLayout(payTable_);
    pays->addWidget(Paragraphs(text.paysNote));
    page->addLayout(pays);

    QVBoxLayout* keys = Section(text.keysHeading);
    QGridLayout* keyTable = Table();
    for (int row = 0; row < static_cast<int>(text.keys.size()); ++row) {
        keyTable->addWidget(Text(text.keys[row].key), row, 0);
        keyTable->addWidget(Text(text.keys[row].what), row, 1);
    }
    keys->addLayout(keyTable);
    page->addLayout(keys);
    page->addLayout(Section(text.hint));
    page->addLayout(Section(text.record));

    ScrolledPage(*this, pageWidget, FromUtf8(text.close));
}

void RulesWindow::MarkSettled(int category) {
    const int row = category + 1;
    payTable_->removeWidget(mark_);
    payTable_->addWidget(mark_, std::max(row, 1), 0, 1, RulesText::kPayColumns);
    mark_->setVisible(category >= 0);
    for (int r = 1; r < payTable_->rowCount(); ++r) {
        for (int column = 0; column < RulesText::kPayColumns; ++column) {
            auto* label = static_cast<QLabel*>(payTable_->itemAtPosition(r, column)->widget());
            if (label == mark_) continue;
            label->setForegroundRole(r == row ? QPalette::HighlightedText : QPalette::WindowText);
            if (column == kHandColumn) {
                label->setAccessibleDescription(r == row ? settledName_ : QString());
            }
        }
    }
}

void RulesWindow::PlaceBeside(const QRect& beside, const QRect& screen) {
    PlaceWindowBeside(*this, beside, screen);
}

void RulesWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F1) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace quintel
