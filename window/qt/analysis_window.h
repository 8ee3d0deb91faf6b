// SPDX-License-Identifier: MIT
// The analysis window: the verdict on the last settled round, its holds ranked by expected
// win, and the run's tally. It stands beside the game without blocking it; its button closes
// it, and the keys that close it are the controller's.
#pragma once

#include <QRect>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "analysis_text.h"

class QLabel;

namespace quintel {

// One line of cells at fixed columns, read by a screen reader as one line: its accessible name.
class AnalysisLine final : public QWidget {
public:
    // `columns` the widths of the cells in the layout's pixels.
    AnalysisLine(QWidget* parent, std::vector<int> columns);
    // A marked line is drawn in the colours of a selection.
    void SetCells(const QStringList& cells, const QString& line, bool marked = false);
    const QStringList& Cells() const { return cells_; }
    const std::vector<int>& Columns() const { return columns_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<int> columns_;
    QStringList cells_;
};

class AnalysisWindow final : public QWidget {
public:
    // A window of its own, owned by `parent`, the main window.
    explicit AnalysisWindow(QWidget* parent);

    void Show(const AnalysisText& text);
    // Beside `beside`, the frames of the main window and of the other window beside it, by
    // the rules window's rule.
    void PlaceBeside(const QRect& beside, const QRect& screen);

    QLabel* Verdict() const { return verdict_; }
    // The holds' lines as shown, best first; the lines beyond the rows shown are empty.
    const std::vector<AnalysisLine*>& Holds() const { return holds_; }
    const std::vector<AnalysisLine*>& Tally() const { return tally_; }

private:
    QLabel* verdict_;
    QLabel* notice_;
    AnalysisLine* cards_;
    std::vector<AnalysisLine*> holds_;
    QLabel* tallyHeading_;
    std::vector<AnalysisLine*> tally_;
};

}  // namespace quintel
