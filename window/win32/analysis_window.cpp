// SPDX-License-Identifier: MIT
// The analysis window on Win32, laid out from its texts as the Qt window lays them out.
#include "analysis_window.h"

#include <numeric>

#include "cell_line.h"
#include "dpi.h"
#include "fonts.h"
#include "page.h"
#include "placement.h"
#include "wide_text.h"

namespace quintel {

namespace {

constexpr wchar_t kAnalysisClass[] = L"QuintelAnalysis";
constexpr DWORD kAnalysisStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kAnalysisExStyle = WS_EX_DLGMODALFRAME;

HWND Static(HWND parent, int x, int y, int width, int height, HFONT font) {
    HWND label =
        CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX | SS_LEFT, x, y,
                        width, height, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return label;
}

// Ids of the lines' controls, by their index; below them the dialog's own ids.

}  // namespace

// Registers the class, creates the window, builds the page and lays out every control from the top
// margin down. The running `y` ends as the content's height, which sizes the window.
AnalysisWindow::AnalysisWindow(HWND owner, const RECT& beside, const AnalysisText& text) {
    HINSTANCE program = GetModuleHandleW(nullptr);
    // The class has to be registered before CreateWindowExW names it below.
    RegisterBesideClass(kAnalysisClass, Procedure);

    // The density comes from the owner, so the window opens at the density of the screen the game
    // window is on. `px` turns the layout's pixels into that density's pixels.
    const UINT dpi = WindowDpi(owner);
    const auto px = [dpi](int pixels) { return Scaled(pixels, dpi); };
    font_ = LayoutFont(dpi);
    bold_ = LayoutFont(dpi, true);
    // The window is made at 0, 0 with no size; PlaceWindowBeside sets its size and place once `y`
    // holds the content's height. `this` goes in as a BesideWindow pointer, so that base pointer
    // is what the shared procedure receives.
    window_ =
        CreateWindowExW(kAnalysisExStyle, kAnalysisClass, Wide(text.title).c_str(), kAnalysisStyle,
                        0, 0, 0, 0, owner, nullptr, program, static_cast<BesideWindow*>(this));
    parts_ = CreateScrolledPage(window_, Wide(text.close), font_.get(), dpi, AnalysisText::kMargin);
    HWND page = parts_.page;

    // Texts are measured in the fonts that will draw them, bold for headings. The column widths
    // then fit this window's own fonts.
    const PageMeasure measure{[this](const std::string& text, bool heading) {
                                  return TextWidth((heading ? bold_ : font_).get(), Wide(text));
                              },
                              px};
    // The columns come from the shared page layout, laid out for an analysis with no round and no
    // rows. Block 2's table gives the holds' columns and block 4's the tally's, so these indexes
    // must follow the order in which AnalysisPage builds its blocks.
    const Page described = AnalysisPage(Analysis(std::nullopt, {}, false), measure);
    const auto widths = [&](int table) {
        std::vector<int> widths;
        for (const PageColumn& column : described.blocks[table].table.columns) {
            widths.push_back(column.width);
        }
        return widths;
    };
    const std::vector<int> grid = widths(2);
    const std::vector<int> tally = widths(4);
    const int left = px(AnalysisText::kMargin);
    // The verdict, the notice and the tally heading span the holds' columns added up. The same
    // sum, with a margin on each side, gives the client width.
    const int width = std::accumulate(grid.begin(), grid.end(), 0);
    const int line = px(kTextHeight + 2);
    const int step = line + px(AnalysisText::kLineGap);
    int y = px(AnalysisText::kMargin);
    verdict_ = Static(page, left, y, width, line, bold_.get());
    y += step;
    notice_ = Static(page, left, y, width, line, font_.get());
    y += step + px(AnalysisText::kPartGap);

    // Each line's control id is kFirstLineId plus its index in `lines_`. The index SetLine takes,
    // HoldLine's and TallyLine's lookups and the id all agree.
    const auto addLine = [&](const std::vector<int>& columns, bool bold) {
        CellLine& added = lines_.emplace_back();
        added.font = bold ? bold_.get() : font_.get();
        added.columns = columns;
        added.inset = px(2);
        CreateCellLine(added, page, kFirstLineId + static_cast<int>(lines_.size() - 1), left, y,
                       line);
        y += step;
    };
    // `lines_` holds the headings at 0, then kMostRows hold rows, then the tally. All kMostRows
    // rows are made even when fewer are shown; Show blanks the rest.
    addLine(grid, true);
    for (int row = 0; row < AnalysisText::kMostRows; ++row) addLine(grid, false);
    y += px(AnalysisText::kPartGap);
    tallyHeading_ = Static(page, left, y, width, line, bold_.get());
    y += step;
    // The number of tally lines is set by the text given here.
    for (std::size_t row = 0; row < text.tally.size(); ++row) addLine(tally, false);
    y += px(AnalysisText::kPartGap);

    // The texts are filled in before the window is placed and shown, so it never appears empty.
    Show(text);
    PlaceWindowBeside(window_, parts_, owner, kAnalysisStyle, kAnalysisExStyle,
                      left + width + px(AnalysisText::kMargin), y, beside);
    // SW_SHOWNOACTIVATE shows the window while the owner stays active.
    ShowWindow(window_, SW_SHOWNOACTIVATE);
}

void AnalysisWindow::SetLine(std::size_t index, const std::vector<std::string>& cells,
                             const std::string& text, bool marked) {
    std::vector<std::wstring> wide;
    for (const std::string& cell : cells) wide.push_back(Wide(cell));
    SetCellLine(lines_[index], std::move(wide), Wide(text), marked);
}

void AnalysisWindow::Show(const AnalysisText& text) {
    SetWindowTextW(window_, Wide(text.title).c_str());
    // Its text is the name a screen reader reads; its change is told, as the system does not
    // tell it for a static's text everywhere (Wine).
    SetWindowTextW(verdict_, Wide(text.verdict).c_str());
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, verdict_, OBJID_CLIENT, CHILDID_SELF);
    SetWindowTextW(notice_, Wide(text.notice).c_str());
    // The heading line is the rank heading followed by the card headings. A screen reader reads
    // `cardsLine` for it.
    std::vector<std::string> heads{text.rankHeading};
    heads.insert(heads.end(), text.cards.begin(), text.cards.end());
    SetLine(0, heads, text.cardsLine);
    for (std::size_t row = 0; row < static_cast<std::size_t>(AnalysisText::kMostRows); ++row) {
        if (row >= text.rows.size()) {
            // Rows past the shown ones get no cells and an empty name. Nothing is drawn in them
            // and nothing is read.
            SetLine(row + 1, {}, {});
            continue;
        }
        const AnalysisText::Row& hold = text.rows[row];
        // The cells run rank, the hold's cells, worth, then mine. A row is drawn in the marked
        // colour when its `mine` is not empty.
        std::vector<std::string> cells{hold.rank};
        cells.insert(cells.end(), hold.cells.begin(), hold.cells.end());
        cells.push_back(hold.worth);
        cells.push_back(hold.mine);
        SetLine(row + 1, cells, hold.line, !hold.mine.empty());
    }
    SetWindowTextW(tallyHeading_, Wide(text.tallyHeading).c_str());
    for (std::size_t row = 0; row < text.tally.size(); ++row) {
        const AnalysisText::TallyRow& tally = text.tally[row];
        // Tally row r sits at kMostRows + 1 + r, the same place TallyLine reads.
        SetLine(AnalysisText::kMostRows + 1 + row, {tally.label, tally.value}, tally.line);
    }
}

}  // namespace quintel
