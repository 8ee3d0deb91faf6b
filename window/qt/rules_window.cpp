// SPDX-License-Identifier: MIT
// The rules window on Qt, laid out from its texts.
#include "rules_window.h"

#include <QAccessibleWidget>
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

// Set on what the page shows but a screen reader passes over: a table's cells after the first
// of each row, which reads the whole row's line instead, and the mark behind a row.
constexpr char kUnread[] = "quintel-unread";

QWidget* Unread(QWidget* widget) {
    widget->setProperty(kUnread, true);
    return widget;
}

// The first cell of a table's row, read by a screen reader as the whole row, `line`.
QLabel* ReadAsRow(QLabel* cell, const std::string& line) {
    cell->setAccessibleName(FromUtf8(line));
    return cell;
}

// The page as a screen reader walks it: its children but the unread ones.
class PageAccess final : public QAccessibleWidget {
public:
    explicit PageAccess(QWidget* page) : QAccessibleWidget(page) {}
    int childCount() const override { return static_cast<int>(Read().size()); }
    QAccessibleInterface* child(int index) const override { return Read().value(index); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return static_cast<int>(Read().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

private:
    QList<QAccessibleInterface*> Read() const {
        QList<QAccessibleInterface*> read;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* child = QAccessibleWidget::child(i);
            if (child != nullptr && !child->object()->property(kUnread).toBool()) read << child;
        }
        return read;
    }
};

// The rules' page, known to the factory below by its class.
class Page final : public QWidget {};

QAccessibleInterface* Access(const QString&, QObject* object) {
    auto* page = dynamic_cast<Page*>(object);
    return page != nullptr ? new PageAccess(page) : nullptr;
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

    static const bool installed = (QAccessible::installFactory(Access), true);
    (void)installed;
    auto* pageWidget = new Page;
    auto* page = new QVBoxLayout(pageWidget);
    page->setSizeConstraint(QLayout::SetFixedSize);
    page->setSpacing(RulesText::kSectionGap);
    page->addLayout(Section(text.round));

    QVBoxLayout* pays = Section(text.paysHeading);
    payTable_ = Table();
    // Made first, so that the row's texts are drawn over it.
    mark_ = Unread(new QWidget);
    mark_->setObjectName(QStringLiteral("Mark"));
    mark_->setAutoFillBackground(true);
    QPalette bar = mark_->palette();
    bar.setColor(QPalette::Window, StrongHighlight(bar));
    mark_->setPalette(bar);
    mark_->hide();
    payTable_->addWidget(mark_, 1, 0, 1, RulesText::kPayColumns);
    const Qt::Alignment align[] = {Qt::Alignment(), Qt::AlignRight, Qt::AlignRight};
    payTable_->addWidget(ReadAsRow(Heading(text.payColumns[0]), text.payColumnsLine), 0, 0);
    for (int column = 1; column < RulesText::kPayColumns; ++column) {
        payTable_->addWidget(Unread(Heading(text.payColumns[column])), 0, column, align[column]);
    }
    for (int row = 0; row < static_cast<int>(text.payRows.size()); ++row) {
        payLines_.push_back(ReadAsRow(Text(text.payRows[row][0]), text.payLines[row]));
        payTable_->addWidget(payLines_.back(), row + 1, 0);
        for (int column = 1; column < RulesText::kPayColumns; ++column) {
            payTable_->addWidget(Unread(Text(text.payRows[row][column])), row + 1, column,
                                 align[column]);
        }
    }
    pays->addLayout(payTable_);
    pays->addWidget(Paragraphs(text.paysNote));
    page->addLayout(pays);

    QVBoxLayout* keys = Section(text.keysHeading);
    QGridLayout* keyTable = Table();
    for (int row = 0; row < static_cast<int>(text.keys.size()); ++row) {
        keyTable->addWidget(ReadAsRow(Text(text.keys[row].key), text.keys[row].Line()), row, 0);
        keyTable->addWidget(Unread(Text(text.keys[row].what)), row, 1);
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
            payTable_->itemAtPosition(r, column)->widget()->setForegroundRole(
                r == row ? QPalette::HighlightedText : QPalette::WindowText);
        }
        payLines_[r - 1]->setAccessibleDescription(r == row ? settledName_ : QString());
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
