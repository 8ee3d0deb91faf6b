// SPDX-License-Identifier: MIT
// The pages beside the game, laid out from their texts: the spacings in the layout's pixels,
// the columns measured by the front end.
#include "page.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace quintel {

namespace {

// In the layout's pixels: around a page, and how far an arrow key scrolls it.
constexpr int kMargin = 11, kLineStep = 20;

// The rules: the paragraphs' width; between sections, under a heading, between a table's
// columns and between its rows.
constexpr int kRulesWrap = 380, kSectionGap = 12, kHeadingGap = 2, kCellGap = 16, kRowGap = 2;

// The analysis: its lines one text line high and a pixel more on each side, between them, and
// between its parts; the least widths of the holds' columns (the rank, a column per dealt card,
// the expected win, the mark of the player's hold) and of the tally's two; a cell's inset.
constexpr int kLineHeight = 13 + 2, kLineGap = 2, kPartGap = 8;
constexpr int kRankWidth = 36, kCardWidth = 76, kWorthWidth = 104, kMineWidth = 56;
constexpr int kTallyLabelWidth = 120, kTallyValueWidth = 180;
constexpr int kCellInset = 2;

int WidthOf(const PageTable& table) {
    int width = table.gap * static_cast<int>(table.columns.size() - 1);
    for (const PageColumn& column : table.columns) width += column.width;
    return width;
}

PageRow Row(std::vector<std::string> cells, std::string line, bool marked = false,
            std::string description = {}) {
    return {std::move(cells), std::move(line), marked, std::move(description)};
}

PageBlock Block(BlockKind kind, int gap, std::string text) {
    PageBlock block;
    block.kind = kind;
    block.gap = gap;
    block.text = std::move(text);
    return block;
}

// A table of the rules: each column as wide as its widest text, the headings' in bold.
PageTable RulesTable(std::vector<PageRow> rows, std::vector<Align> align, bool headed,
                     const PageMeasure& measure) {
    PageTable table;
    table.gap = measure.scaled(kCellGap);
    table.rowGap = measure.scaled(kRowGap);
    table.headed = headed;
    for (const Align a : align) table.columns.push_back({0, a});
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < align.size(); ++c) {
            table.columns[c].width =
                std::max(table.columns[c].width, measure.width(rows[r].cells[c], headed && r == 0));
        }
    }
    table.room = static_cast<int>(rows.size());
    table.rows = std::move(rows);
    return table;
}

// The columns share what the page's width leaves beyond their own equally, as Qt's grid spreads
// it: each share in 64ths of a pixel, rounded to whole pixels with what rounding took or gave
// carried to the next column.
void Spread(PageTable& table, int width) {
    const int spare = std::max(0, width - WidthOf(table));
    const int share = spare * 64 / static_cast<int>(table.columns.size());
    int carried = 0;
    for (PageColumn& column : table.columns) {
        carried += share;
        const int pixels = (carried + 32) / 64;
        carried -= pixels * 64;
        column.width += pixels;
    }
}

// Each the layout's width, scaled, or the widest text the column can show in the headings'
// bold face with an inset to spare on each side, whichever is wider: a face wider than the
// layout's cuts nothing.
int AnalysisColumn(int layout, const std::vector<std::string>& texts, const PageMeasure& measure) {
    int widest = 0;
    for (const std::string& text : texts) widest = std::max(widest, measure.width(text, true));
    return std::max(measure.scaled(layout), widest + 2 * measure.scaled(kCellInset));
}

PageTable AnalysisTable(std::vector<PageColumn> columns, int room, const PageMeasure& measure) {
    PageTable table;
    table.columns = std::move(columns);
    table.inset = measure.scaled(kCellInset);
    table.rowHeight = measure.scaled(kLineHeight);
    table.rowGap = measure.scaled(kLineGap);
    table.room = room;
    return table;
}

// A page with its title, its button's text, its margin and its scroll step.
Page Framed(std::string title, std::string close, const PageMeasure& measure) {
    Page page;
    page.title = std::move(title);
    page.close = std::move(close);
    page.margin = measure.scaled(kMargin);
    page.step = measure.scaled(kLineStep);
    return page;
}

}  // namespace

Page RulesPage(const RulesText& text, int category, const PageMeasure& measure) {
    const auto px = measure.scaled;
    Page page = Framed(text.title, text.close, measure);
    page.wrap = px(kRulesWrap);

    const auto section = [&](const RulesText::Section& part, int gap) {
        page.blocks.push_back(Block(BlockKind::Heading, gap, part.heading));
        page.blocks.push_back(Block(BlockKind::Paragraphs, px(kHeadingGap), part.body));
    };
    section(text.round, 0);

    page.blocks.push_back(Block(BlockKind::Heading, px(kSectionGap), text.paysHeading));
    std::vector<PageRow> pays{
        Row({text.payColumns.begin(), text.payColumns.end()}, text.payColumnsLine)};
    for (std::size_t c = 0; c < text.payRows.size(); ++c) {
        const bool marked = static_cast<int>(c) == category;
        pays.push_back(Row({text.payRows[c].begin(), text.payRows[c].end()}, text.payLines[c],
                           marked, marked ? text.settled : std::string()));
    }
    PageBlock payTable = Block(BlockKind::Table, px(kHeadingGap), {});
    payTable.table =
        RulesTable(std::move(pays), {Align::Left, Align::Right, Align::Right}, true, measure);
    page.blocks.push_back(std::move(payTable));
    page.blocks.push_back(Block(BlockKind::Paragraphs, px(kHeadingGap), text.paysNote));

    page.blocks.push_back(Block(BlockKind::Heading, px(kSectionGap), text.keysHeading));
    std::vector<PageRow> keys;
    for (const RulesText::KeyRow& key : text.keys)
        keys.push_back(Row({key.key, key.what}, key.Line()));
    PageBlock keyTable = Block(BlockKind::Table, px(kHeadingGap), {});
    keyTable.table = RulesTable(std::move(keys), {Align::Left, Align::Left}, false, measure);
    page.blocks.push_back(std::move(keyTable));

    section(text.hint, px(kSectionGap));
    section(text.record, px(kSectionGap));

    page.width = page.wrap;
    for (const PageBlock& block : page.blocks) {
        if (block.kind == BlockKind::Table) page.width = std::max(page.width, WidthOf(block.table));
    }
    for (PageBlock& block : page.blocks) {
        if (block.kind == BlockKind::Table) Spread(block.table, page.width);
    }
    return page;
}

Page AnalysisPage(const AnalysisText& text, const PageMeasure& measure) {
    const auto px = measure.scaled;
    Page page = Framed(text.title, text.close, measure);

    PageBlock verdict = Block(BlockKind::Line, 0, text.verdict);
    verdict.bold = true;
    verdict.announced = true;
    page.blocks.push_back(std::move(verdict));
    page.blocks.push_back(Block(BlockKind::Line, px(kLineGap), text.notice));

    const AnalysisColumnTexts shown = ColumnTexts();
    std::vector<PageColumn> grid;
    const int holdWidths[] = {kRankWidth, kCardWidth, kCardWidth,  kCardWidth,
                              kCardWidth, kCardWidth, kWorthWidth, kMineWidth};
    static_assert(std::size(holdWidths) == kHandSize + 3);
    for (std::size_t c = 0; c < shown.holds.size(); ++c) {
        grid.push_back({AnalysisColumn(holdWidths[c], shown.holds[c], measure)});
    }
    const std::vector<PageColumn> tally{
        {AnalysisColumn(kTallyLabelWidth, shown.tally[0], measure)},
        {AnalysisColumn(kTallyValueWidth, shown.tally[1], measure)}};

    PageBlock holds = Block(BlockKind::Table, px(kLineGap + kPartGap), {});
    holds.table = AnalysisTable(std::move(grid), AnalysisText::kMostRows + 1, measure);
    holds.table.headed = true;
    // Before the first settled round there is nothing to head: the verdict says so.
    if (!text.rows.empty()) {
        std::vector<std::string> heads{text.rankHeading};
        heads.insert(heads.end(), text.cards.begin(), text.cards.end());
        holds.table.rows.push_back(Row(std::move(heads), text.cardsLine));
    }
    for (const AnalysisText::Row& hold : text.rows) {
        std::vector<std::string> cells{hold.rank};
        cells.insert(cells.end(), hold.cells.begin(), hold.cells.end());
        cells.push_back(hold.worth);
        cells.push_back(hold.mine);
        holds.table.rows.push_back(Row(std::move(cells), hold.line, hold.kept));
    }
    page.width = WidthOf(holds.table);
    page.blocks.push_back(std::move(holds));

    page.blocks.push_back(Block(BlockKind::Heading, px(kLineGap + kPartGap), text.tallyHeading));
    PageBlock tallyTable = Block(BlockKind::Table, px(kLineGap), {});
    tallyTable.table = AnalysisTable(tally, static_cast<int>(text.tally.size()), measure);
    for (const AnalysisText::TallyRow& row : text.tally) {
        tallyTable.table.rows.push_back(Row({row.label, row.value}, row.line));
    }
    page.width = std::max(page.width, WidthOf(tallyTable.table));
    page.blocks.push_back(std::move(tallyTable));
    return page;
}

bool SameShape(const Page& shown, const Page& next) {
    if (shown.blocks.size() != next.blocks.size() || shown.width != next.width) return false;
    for (std::size_t i = 0; i < shown.blocks.size(); ++i) {
        if (shown.blocks[i].kind != next.blocks[i].kind ||
            shown.blocks[i].table.room != next.blocks[i].table.room) {
            return false;
        }
    }
    return true;
}

int Scrolled(PageScroll request, int at, int seen, int length, int step) {
    switch (request) {
        case PageScroll::LineUp:
        case PageScroll::LineLeft:
            at -= step;
            break;
        case PageScroll::LineDown:
        case PageScroll::LineRight:
            at += step;
            break;
        case PageScroll::PageUp:
            at -= seen;
            break;
        case PageScroll::PageDown:
            at += seen;
            break;
        case PageScroll::Top:
            at = 0;
            break;
        case PageScroll::End:
            at = length;
            break;
    }
    return std::clamp(at, 0, std::max(0, length - seen));
}

}  // namespace quintel
