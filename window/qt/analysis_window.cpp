// SPDX-License-Identifier: MIT
// The analysis window on Qt, laid out from its texts.
#include "analysis_window.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <numeric>

#include "controls.h"
#include "page.h"
#include "placement.h"
#include "style.h"

namespace quintel {

namespace {

// A label that always draws its text literally: a verdict or notice with markup-like characters is
// never read as rich text.
QLabel* Text(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Takes the font by value, so the caller's font stays plain.
QFont Bold(QFont font) {
    font.setBold(true);
    return font;
}

QStringList Strings(std::initializer_list<std::string> texts) {
    QStringList list;
    for (const std::string& text : texts) list << FromUtf8(text);
    return list;
}

// A line is a text to a screen reader, read by its name, not a pane it might pass over.
QAccessibleInterface* LineAsText(const QString&, QObject* object) {
    // The factory is asked about every accessible object: only an AnalysisLine gets a StaticText
    // interface, and any other object gets null, which leaves it to Qt's other factories.
    auto* line = dynamic_cast<AnalysisLine*>(object);
    return line != nullptr ? new QAccessibleWidget(line, QAccessible::StaticText) : nullptr;
}

}  // namespace

AnalysisLine::AnalysisLine(QWidget* parent, std::vector<int> columns)
    : QWidget(parent), columns_(std::move(columns)) {
    // Fixed, so the layout keeps the line at sizeHint, the sum of its column widths, and never
    // stretches it.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The static initializer runs once per process, on the first line made, so the factory is
    // installed once however many lines the window builds.
    static const bool installed = (QAccessible::installFactory(LineAsText), true);
    (void)installed;
}

void AnalysisLine::SetCells(const QStringList& cells, const QString& line, bool marked) {
    cells_ = cells;
    setAccessibleName(line);
    // A marked line fills its own background with StrongHighlight and uses the highlighted text
    // colour. An unmarked line turns auto-fill off and takes its parent's window colour, so it
    // blends into the page.
    setForegroundRole(marked ? QPalette::HighlightedText : QPalette::WindowText);
    setAutoFillBackground(marked);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, marked ? StrongHighlight(palette)
                                              : parentWidget()->palette().color(QPalette::Window));
    setPalette(palette);
    update();
}

QSize AnalysisLine::sizeHint() const {
    return {std::accumulate(columns_.begin(), columns_.end(), 0), kTextHeight + 2};
}

void AnalysisLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    int left = 0;
    // Each column moves `left` on whether or not it has a cell, so a short cell list leaves the
    // later columns blank. Cells beyond the last column are never drawn. Each text sits 2 pixels
    // in from both edges: a 40-wide column draws in 36.
    for (std::size_t column = 0; column < columns_.size(); ++column) {
        if (column < static_cast<std::size_t>(cells_.size())) {
            painter.drawText(QRect(left + 2, 0, columns_[column] - 4, height()),
                             Qt::AlignLeft | Qt::AlignVCenter, cells_[int(column)]);
        }
        left += columns_[column];
    }
}

AnalysisWindow::AnalysisWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("AnalysisWindow"));
    // The focus stays in the game, which plays on by its keys while the analysis is in view.
    setAttribute(Qt::WA_ShowWithoutActivating);

    // The sheet holds every line and is handed to ScrolledPage at the end. SetFixedSize makes it
    // exactly its layout's size.
    auto* sheet = new QWidget;
    auto* page = new QVBoxLayout(sheet);
    page->setSizeConstraint(QLayout::SetFixedSize);
    // The window's own layout gives the margins around the page.
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(AnalysisText::kLineGap);
    verdict_ = Text(sheet);
    verdict_->setObjectName(QStringLiteral("Verdict"));
    verdict_->setFont(Bold(font()));
    page->addWidget(verdict_);
    notice_ = Text(sheet);
    page->addWidget(notice_);
    page->addSpacing(AnalysisText::kPartGap);

    // The widths are measured in this window's plain and bold fonts, unscaled. A page built from
    // an empty analysis then fixes the columns once; Show only fills cells and never re-measures
    // them.
    const QFontMetrics plain(font());
    const QFontMetrics bold(Bold(font()));
    const PageMeasure measure{[&](const std::string& text, bool heading) {
                                  return (heading ? bold : plain).horizontalAdvance(FromUtf8(text));
                              },
                              [](int pixels) { return pixels; }};
    const Page described = AnalysisPage(Analysis(std::nullopt, {}, false), measure);
    // Reads the column widths of the table in block `table`. A block that is not a table has no
    // columns, and its lines would be zero wide.
    const auto widths = [&](int table) {
        std::vector<int> widths;
        for (const PageColumn& column : described.blocks[table].table.columns) {
            widths.push_back(column.width);
        }
        return widths;
    };
    const std::vector<int> grid = widths(2);
    const std::vector<int> tallyColumns = widths(4);
    cards_ = new AnalysisLine(sheet, grid);
    cards_->setFont(Bold(font()));
    page->addWidget(cards_);
    // All kMostRows hold lines are made up front. Show empties the ones beyond a text's rows, so
    // the page keeps its height.
    for (int row = 0; row < AnalysisText::kMostRows; ++row) {
        holds_.push_back(new AnalysisLine(sheet, grid));
        page->addWidget(holds_.back());
    }
    page->addSpacing(AnalysisText::kPartGap);

    tallyHeading_ = Text(sheet);
    tallyHeading_->setFont(Bold(font()));
    page->addWidget(tallyHeading_);
    // As many lines as the tally has, whatever the round.
    const AnalysisText empty = Analysis(std::nullopt, {}, false);
    // Show indexes text.tally for each of these lines without a check, so every later text needs
    // at least this many tally rows.
    for (std::size_t row = 0; row < empty.tally.size(); ++row) {
        tally_.push_back(new AnalysisLine(sheet, tallyColumns));
        page->addWidget(tally_.back());
    }
    // Wraps the sheet with the close button, then fills the lines from the empty analysis.
    ScrolledPage(*this, sheet, FromUtf8(empty.close));
    Show(empty);
}

void AnalysisWindow::Show(const AnalysisText& text) {
    setWindowTitle(FromUtf8(text.title));
    verdict_->setText(FromUtf8(text.verdict));
    // Set apart from the text, so that the name changes, and is announced, with the verdict.
    verdict_->setAccessibleName(FromUtf8(text.verdict));
    notice_->setText(FromUtf8(text.notice));
    QStringList heads{FromUtf8(text.rankHeading)};
    for (const std::string& card : text.cards) heads << FromUtf8(card);
    cards_->SetCells(heads, FromUtf8(text.cardsLine));
    for (std::size_t row = 0; row < holds_.size(); ++row) {
        // A spare line is cleared and unmarked, so no row of an earlier text stays on it.
        if (row >= text.rows.size()) {
            holds_[row]->SetCells({}, QString());
            continue;
        }
        const AnalysisText::Row& hold = text.rows[row];
        QStringList cells{FromUtf8(hold.rank)};
        for (const std::string& cell : hold.cells) cells << FromUtf8(cell);
        // The cells are in the grid's order: rank, the hold's cells, worth, then mine. A row is
        // marked exactly when its `mine` cell has text.
        cells << FromUtf8(hold.worth) << FromUtf8(hold.mine);
        holds_[row]->SetCells(cells, FromUtf8(hold.line), !hold.mine.empty());
    }
    tallyHeading_->setText(FromUtf8(text.tallyHeading));
    for (std::size_t row = 0; row < tally_.size(); ++row) {
        const AnalysisText::TallyRow& line = text.tally[row];
        tally_[row]->SetCells(Strings({line.label, line.value}), FromUtf8(line.line));
    }
}

void AnalysisWindow::PlaceBeside(const QRect& beside, const QRect& screen) {
    PlaceWindowBeside(*this, beside, screen);
}

}  // namespace quintel
