// SPDX-License-Identifier: MIT
// A page of a window beside the game, as every front end draws it: headings, single lines,
// wrapped paragraphs and tables, top to bottom, with their spacings, the columns' widths and
// alignment, the marked row and what a screen reader reads of each row. Plain data: a front end
// walks the blocks and draws each where the one before it ended, the gap below it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "analysis_text.h"
#include "keys.h"
#include "rules_text.h"

namespace quintel {

// How a front end measures for a page, in its own pixels: the width of a text on one line in the
// page's face (bold for headings), and a length of the layout's pixels scaled to its screen.
struct PageMeasure {
    std::function<int(const std::string& text, bool bold)> width;
    std::function<int(int layoutPixels)> scaled;
};

enum class Align { Left, Right };

struct PageColumn {
    int width = 0;
    Align align = Align::Left;
};

struct PageRow {
    std::vector<std::string> cells;  // one per column
    std::string line;                // the whole row as a screen reader reads it
    bool marked = false;             // drawn in the colours of a selection, as one band
    std::string description;         // what a screen reader hears of it beside its line
};

struct PageTable {
    std::vector<PageColumn> columns;
    int gap = 0;          // between two columns
    int inset = 0;        // between a cell's edges and its text
    int rowHeight = 0;    // 0: one line of text as the front end sets it
    int rowGap = 0;       // between two rows
    bool headed = false;  // its first row holds the columns' headings, set in bold
    std::vector<PageRow> rows;
    // The room it takes, in rows, however many it shows: the page keeps its size as they change.
    int room = 0;
};

enum class BlockKind {
    Heading,     // one line in bold
    Line,        // one line; empty, its room is kept and a screen reader finds nothing there
    Paragraphs,  // lines ending in '\n', each wrapped to the page's `wrap`
    Table,
};

struct PageBlock {
    BlockKind kind = BlockKind::Line;
    int gap = 0;  // above it: from the block before, or from the page's margin
    std::string text;
    bool bold = false;       // a Line set in bold
    bool announced = false;  // a screen reader is told each change of its text
    PageTable table;
};

struct Page {
    std::string title;  // the window's, which a screen reader names it by
    std::string close;  // the caption of the button below the page that closes the window
    int margin = 0;     // around the page's blocks, and between the button and the window's edges
    int width = 0;      // the widest block's; every Heading and Line is this wide
    int wrap = 0;       // the width the paragraphs are wrapped to
    int step = 0;       // how far an arrow key scrolls the page
    std::vector<PageBlock> blocks;
};

// The rules' page, row `category` of the pay table marked (-1: none).
Page RulesPage(const RulesText& text, int category, const PageMeasure& measure);
// The analysis' page. It keeps its size from one text to the next.
Page AnalysisPage(const AnalysisText& text, const PageMeasure& measure);

// Whether `next` has the blocks and the size of `shown`, so that a window can show it in the
// controls it made for `shown`.
bool SameShape(const Page& shown, const Page& next);

// Whether a request moves the page across, rather than up or down.
constexpr bool Across(PageScroll request) {
    return request == PageScroll::LineLeft || request == PageScroll::LineRight;
}
// Where a page `length` long, of which `seen` is in view from `at`, stands after `request`, in
// that direction; `step` is the page's.
int Scrolled(PageScroll request, int at, int seen, int length, int step);

}  // namespace quintel
