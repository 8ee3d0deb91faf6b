// SPDX-License-Identifier: MIT
// The pages beside the game as every front end draws them: what they show and read, measured by
// a front end's measure, and where the page keys scroll them.
#include "page.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "round_review.h"

namespace quintel {
namespace {

// A face of 6 pixels a letter, 7 in bold (its bytes: enough for the widths to differ), on a
// screen of two pixels to the layout's one.
const PageMeasure kMeasure{[](const std::string& text, bool bold) {
                               return static_cast<int>(text.size()) * (bold ? 7 : 6);
                           },
                           [](int pixels) { return 2 * pixels; }};

std::vector<const PageTable*> Tables(const Page& page) {
    std::vector<const PageTable*> tables;
    for (const PageBlock& block : page.blocks) {
        if (block.kind == BlockKind::Table) tables.push_back(&block.table);
    }
    return tables;
}

int Width(const PageTable& table) {
    int width = table.gap * static_cast<int>(table.columns.size() - 1);
    for (const PageColumn& column : table.columns) width += column.width;
    return width;
}

// Every cell fits its column in the measure's face, and no table is wider than the page.
void ExpectEveryCellFits(const Page& page) {
    for (const PageTable* table : Tables(page)) {
        EXPECT_LE(Width(*table), page.width);
        for (std::size_t r = 0; r < table->rows.size(); ++r) {
            const PageRow& row = table->rows[r];
            ASSERT_LE(row.cells.size(), table->columns.size());
            for (std::size_t c = 0; c < row.cells.size(); ++c) {
                EXPECT_LE(kMeasure.width(row.cells[c], table->headed && r == 0) + 2 * table->inset,
                          table->columns[c].width)
                    << row.cells[c];
            }
        }
    }
}

TEST(RulesPage, MarksTheRowOfTheHandSettledLastAndReadsEachRowAsOneLine) {
    const RulesText text = Rules("Ort");
    for (const int category : {-1, 0, 3, 8}) {
        const Page page = RulesPage(text, category, kMeasure);
        const PageTable& pays = *Tables(page).front();
        ASSERT_TRUE(pays.headed);
        ASSERT_EQ(pays.rows.size(), text.payRows.size() + 1);
        EXPECT_EQ(pays.rows[0].line, "Blatt, Gewinn, Häufigkeit");
        for (std::size_t r = 1; r < pays.rows.size(); ++r) {
            const bool marked = static_cast<int>(r) == category + 1;
            EXPECT_EQ(pays.rows[r].line, text.payLines[r - 1]);
            EXPECT_EQ(pays.rows[r].marked, marked) << "category " << category << ", row " << r;
            EXPECT_EQ(pays.rows[r].description, marked ? "zuletzt bewertet" : "");
        }
        EXPECT_FALSE(pays.rows[0].marked);
    }
    EXPECT_EQ(Tables(RulesPage(text, 1, kMeasure)).front()->rows[2].line,
              "1 Paar: Gewinn 50, Häufigkeit 48,1234 %");
    EXPECT_EQ(Tables(RulesPage(text, 1, kMeasure))[1]->rows[0].line,
              "Eingabetaste: betätigt die Schaltfläche mit dem Fokus, auf einem Kästchen Tauschen");
}

// The tables fill the page's width, which is the paragraphs' or the widest table's: the
// numbers stand at the right of their columns.
TEST(RulesPage, TablesSpreadToThePageAndEveryCellFits) {
    const Page page = RulesPage(Rules("Ort"), -1, kMeasure);
    EXPECT_EQ(page.margin, 22);
    EXPECT_EQ(page.wrap, 760);
    EXPECT_GE(page.width, page.wrap);
    for (const PageTable* table : Tables(page)) EXPECT_EQ(Width(*table), page.width);
    const PageTable& pays = *Tables(page).front();
    EXPECT_EQ(pays.columns[0].align, Align::Left);
    EXPECT_EQ(pays.columns[1].align, Align::Right);
    EXPECT_EQ(pays.columns[2].align, Align::Right);
    EXPECT_EQ(pays.gap, 32);
    ExpectEveryCellFits(page);
}

RoundReview Costly() {
    // The ace of hearts and four kings, a king exchanged: the sixth hold, at rank 3.
    return ReviewRound({49, 48, 47, 46, 45}, 0b11101);
}

// Before the first round there is nothing to head: no "Rang" over an empty table, the verdict
// says that no round has been settled. The page keeps its size whatever it shows.
TEST(AnalysisPage, ShowsNoHeadingsBeforeTheFirstRoundAndKeepsItsSize) {
    const Page none = AnalysisPage(Analysis(std::nullopt, {}, false), kMeasure);
    EXPECT_EQ(none.blocks.front().text, "Noch keine Runde bewertet");
    EXPECT_TRUE(none.blocks.front().announced);
    EXPECT_TRUE(Tables(none).front()->rows.empty());

    RunTally tally;
    tally.Add(Costly(), 0);
    const Page played = AnalysisPage(Analysis(Costly(), tally, true), kMeasure);
    const PageTable& holds = *Tables(played).front();
    ASSERT_EQ(holds.rows.size(), AnalysisText::kShownHolds + 2u);  // the headings, five, the kept
    EXPECT_EQ(holds.rows[0].cells[0], "Rang");
    EXPECT_EQ(holds.rows[0].line,
              "Gegeben: Herz Ass, Kreuz König, Pik König, Karo König, Herz König");
    for (std::size_t r = 0; r < holds.rows.size(); ++r) {
        EXPECT_EQ(holds.rows[r].marked, r == holds.rows.size() - 1) << r;
    }
    EXPECT_EQ(played.width, none.width);
    ASSERT_EQ(played.blocks.size(), none.blocks.size());
    for (std::size_t b = 0; b < none.blocks.size(); ++b) {
        EXPECT_EQ(played.blocks[b].gap, none.blocks[b].gap);
        EXPECT_EQ(played.blocks[b].table.room, none.blocks[b].table.room);
        for (std::size_t c = 0; c < none.blocks[b].table.columns.size(); ++c) {
            EXPECT_EQ(played.blocks[b].table.columns[c].width,
                      none.blocks[b].table.columns[c].width);
        }
    }
    ExpectEveryCellFits(played);
}

struct ScrollCase {
    PageScroll request;
    int at;
    int want;
};

// A page 500 long, 120 of it in view, scrolled by 40 a line: never before its top, nor past the
// place where its end comes into view.
TEST(Scrolled, KeepsThePageInView) {
    const ScrollCase cases[] = {
        {PageScroll::LineDown, 0, 40},    {PageScroll::LineDown, 370, 380},
        {PageScroll::LineUp, 30, 0},      {PageScroll::LineUp, 100, 60},
        {PageScroll::LineRight, 0, 40},   {PageScroll::LineLeft, 40, 0},
        {PageScroll::PageDown, 100, 220}, {PageScroll::PageDown, 300, 380},
        {PageScroll::PageUp, 100, 0},     {PageScroll::PageUp, 380, 260},
        {PageScroll::Top, 250, 0},        {PageScroll::End, 0, 380},
    };
    for (const ScrollCase& c : cases) {
        EXPECT_EQ(Scrolled(c.request, c.at, 120, 500, 40), c.want)
            << static_cast<int>(c.request) << " from " << c.at;
    }
    // A page that fits its room does not move.
    EXPECT_EQ(Scrolled(PageScroll::End, 0, 600, 500, 40), 0);
    EXPECT_TRUE(Across(PageScroll::LineLeft));
    EXPECT_FALSE(Across(PageScroll::PageDown));
}

}  // namespace
}  // namespace quintel
