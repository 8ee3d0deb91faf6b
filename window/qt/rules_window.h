// SPDX-License-Identifier: MIT
// The rules window: how a round goes, what each hand pays, the keys, where the record is kept.
#pragma once

#include <QDialog>

#include "rules_text.h"

class QGridLayout;

namespace quintel {

class RulesWindow final : public QDialog {
public:
    // Columns of the pay table; row 0 holds the headings, row c + 1 the hand category c.
    static constexpr int kHandColumn = RulesText::kHandColumn;
    static constexpr int kWinColumn = RulesText::kWinColumn;
    static constexpr int kBestPlayColumn = RulesText::kBestPlayColumn;

    RulesWindow(QWidget* parent, const QString& recordPlace);

    QGridLayout* PayTable() const { return payTable_; }

private:
    QGridLayout* payTable_;
};

}  // namespace quintel
