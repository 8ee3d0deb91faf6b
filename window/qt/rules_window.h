// SPDX-License-Identifier: MIT
// The rules window: how a round goes, what each hand pays, the keys, where the record is kept.
// It stands beside the game without blocking it and marks the hand settled last.
#pragma once

#include <QRect>
#include <QWidget>
#include <vector>

#include "rules_text.h"

class QGridLayout;

namespace quintel {

class RulesWindow final : public QWidget {
public:
    // Columns of the pay table; row 0 holds the headings, row c + 1 the hand category c.
    static constexpr int kHandColumn = RulesText::kHandColumn;
    static constexpr int kWinColumn = RulesText::kWinColumn;
    static constexpr int kBestPlayColumn = RulesText::kBestPlayColumn;

    // A window of its own, owned by `parent`, the main window.
    RulesWindow(QWidget* parent, const QString& recordPlace);

    QGridLayout* PayTable() const { return payTable_; }
    // The bar behind the marked row of the pay table; hidden while no row is marked.
    QWidget* Mark() const { return mark_; }
    // The first cell of each row of the pay table, hand category c's at c, which a screen reader
    // reads as the row's one line; it passes over the other cells.
    const std::vector<QWidget*>& PayLines() const { return payLines_; }

    // Marks the row of hand category `category`; -1 marks none.
    void MarkSettled(int category);
    // Moves and sizes the window beside `beside`, the main window's frame, within `screen`,
    // the screen's free area: to its right, or below it, or where there is most room, and
    // never over it. What does not fit is scrolled.
    void PlaceBeside(const QRect& beside, const QRect& screen);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QGridLayout* payTable_;
    QWidget* mark_;
    std::vector<QWidget*> payLines_;
    QString settledName_;
};

}  // namespace quintel
