// SPDX-License-Identifier: MIT
// The rules window: how a round goes, what each hand pays, the keys, where the record is kept.
#pragma once

#include <QDialog>

class QGridLayout;

namespace quintel {

class RulesWindow final : public QDialog {
public:
    // Columns of the pay table; row 0 holds the headings, row c + 1 the hand category c.
    static constexpr int kHandColumn = 0;
    static constexpr int kWinColumn = 1;
    static constexpr int kBestPlayColumn = 2;  // how often the hand ends a round under best play

    RulesWindow(QWidget* parent, const QString& recordPlace);

    QGridLayout* PayTable() const { return payTable_; }

private:
    QGridLayout* payTable_;
};

}  // namespace quintel
