// SPDX-License-Identifier: MIT
// The rules window on Win32, laid out from its texts as the Qt window lays them out.
#include "rules_window.h"

#include <algorithm>

#include "accessible_name.h"
#include "cell_line.h"
#include "dpi.h"
#include "fonts.h"
#include "placement.h"
#include "wide_text.h"

namespace quintel {

namespace {

constexpr wchar_t kRulesClass[] = L"QuintelRules";
constexpr DWORD kRulesStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;

// The size of a text in a font, its lines broken at their words to fit `wrap` when it is given.
SIZE Measure(HFONT font, const std::wstring& text, int wrap = 0) {
    HDC dc = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, font);
    RECT bounds{0, 0, wrap, 0};
    DrawTextW(dc, text.c_str(), -1, &bounds,
              DT_CALCRECT | DT_NOPREFIX | DT_LEFT | (wrap > 0 ? DT_WORDBREAK : 0));
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return {bounds.right, bounds.bottom};
}

// Places the texts of the page, top to bottom, as static children of the page's window.
class Page {
public:
    Page(HWND window, UINT dpi, HFONT font, HFONT bold)
        : window_(window), dpi_(dpi), font_(font), bold_(bold) {}

    int Px(int pixels) const { return Scaled(pixels, dpi_); }

    // A text at (x, y); returns its window.
    HWND Text(const std::string& text, int x, int y, bool heading = false) {
        const std::wstring wide = Wide(text);
        const HFONT font = heading ? bold_ : font_;
        const SIZE size = Measure(font, wide);
        return Place(wide, font, x, y, size.cx, size.cy);
    }

    // Paragraphs at (x, y), wrapped to the rules' width; returns their bottom.
    int Paragraphs(const std::string& text, int x, int y) {
        const std::wstring wide = Wide(text);
        const int wrap = Px(RulesText::kTextWidth);
        const SIZE size = Measure(font_, wide, wrap);
        Place(wide, font_, x, y, wrap, size.cy);
        return y + size.cy;
    }

    // A static text of this size; the page's right edge follows it.
    HWND Place(const std::wstring& wide, HFONT font, int x, int y, int width, int height) {
        HWND label = CreateWindowExW(0, L"STATIC", wide.c_str(),
                                     WS_CHILD | WS_VISIBLE | SS_NOPREFIX | SS_LEFT, x, y, width,
                                     height, window_, nullptr, GetModuleHandleW(nullptr), nullptr);
        SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        right_ = std::max(right_, x + width);
        return label;
    }
    SIZE Size(const std::string& text, bool heading = false) const {
        return Measure(heading ? bold_ : font_, Wide(text));
    }

    // A heading and its text; returns the bottom.
    int Section(const RulesText::Section& section, int x, int y) {
        Text(section.heading, x, y, true);
        y += Size(section.heading, true).cy + Px(RulesText::kHeadingGap);
        return Paragraphs(section.body, x, y);
    }

    // A table of rows of cells, a line each whose text is the row as a screen reader reads it
    // (`lines`), columns after the first right-aligned when `numbers`, the first `headingRows`
    // in bold; returns its bottom. The columns share what the page's width leaves beyond their
    // own, as the Linux window's grid spreads them.
    int Table(const std::vector<std::vector<std::string>>& rows,
              const std::vector<std::string>& lines, int x, int y, bool numbers,
              std::size_t headingRows, std::vector<CellLine>& table, int firstId) {
        const std::size_t columns = rows.front().size();
        std::vector<int> widths(columns, 0);
        int height = 0;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (std::size_t c = 0; c < columns; ++c) {
                const SIZE size = Size(rows[r][c], r < headingRows);
                widths[c] = std::max<int>(widths[c], size.cx);
                height = std::max<int>(height, size.cy);
            }
        }
        const int gap = Px(RulesText::kCellGap);
        int natural = gap * static_cast<int>(columns - 1);
        for (const int width : widths) natural += width;
        const int spare = std::max(0, Px(RulesText::kTextWidth) - natural);
        const int count = static_cast<int>(columns);
        for (int c = 0; c < count; ++c) widths[c] += spare * (c + 1) / count - spare * c / count;
        std::vector<bool> right(columns, numbers);
        right.front() = false;
        int bottom = y;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            CellLine& line = table.emplace_back();
            line.font = r < headingRows ? bold_ : font_;
            line.columns = widths;
            line.right = right;
            line.gap = gap;
            CreateCellLine(line, window_, firstId + static_cast<int>(table.size() - 1), x, bottom,
                           height);
            std::vector<std::wstring> cells;
            for (const std::string& cell : rows[r]) cells.push_back(Wide(cell));
            SetCellLine(line, std::move(cells), Wide(lines[r]), false);
            right_ = std::max(right_, x + natural + spare);
            bottom += height + Px(RulesText::kRowGap);
        }
        return bottom - Px(RulesText::kRowGap);
    }

    int Right() const { return right_; }

private:
    HWND window_;
    UINT dpi_;
    HFONT font_;
    HFONT bold_;
    int right_ = 0;
};

}  // namespace

RulesWindow::RulesWindow(HWND owner, const RECT& beside, const RulesText& text)
    : settled_(Wide(text.settled)) {
    HINSTANCE program = GetModuleHandleW(nullptr);
    RegisterBesideClass(kRulesClass, Procedure);

    const UINT dpi = WindowDpi(owner);
    font_ = LayoutFont(dpi);
    bold_ = LayoutFont(dpi, true);
    window_ =
        CreateWindowExW(WS_EX_DLGMODALFRAME, kRulesClass, Wide(text.title).c_str(), kRulesStyle, 0,
                        0, 0, 0, owner, nullptr, program, static_cast<BesideWindow*>(this));
    parts_ = CreateScrolledPage(window_, Wide(text.close), font_.get(), dpi, RulesText::kMargin);
    Page page(parts_.page, dpi, font_.get(), bold_.get());
    const int left = page.Px(RulesText::kMargin);
    int y = page.Section(text.round, left, page.Px(RulesText::kMargin)) +
            page.Px(RulesText::kSectionGap);

    // The pay table with its note, then the keys, one under the other.
    page.Text(text.paysHeading, left, y, true);
    y += page.Size(text.paysHeading, true).cy + page.Px(RulesText::kHeadingGap);
    std::vector<std::vector<std::string>> pays{{text.payColumns.begin(), text.payColumns.end()}};
    std::vector<std::string> payLines{text.payColumnsLine};
    for (const auto& row : text.payRows) pays.emplace_back(row.begin(), row.end());
    payLines.insert(payLines.end(), text.payLines.begin(), text.payLines.end());
    y = page.Table(pays, payLines, left, y, true, 1, lines_, kFirstLineId) +
        page.Px(RulesText::kHeadingGap);
    payRows_ = lines_.size();
    y = page.Paragraphs(text.paysNote, left, y) + page.Px(RulesText::kSectionGap);

    page.Text(text.keysHeading, left, y, true);
    y += page.Size(text.keysHeading, true).cy + page.Px(RulesText::kHeadingGap);
    std::vector<std::vector<std::string>> keys;
    std::vector<std::string> keyLines;
    for (const RulesText::KeyRow& key : text.keys) {
        keys.push_back({key.key, key.what});
        keyLines.push_back(key.Line());
    }
    y = page.Table(keys, keyLines, left, y, false, 0, lines_, kFirstLineId) +
        page.Px(RulesText::kSectionGap);

    y = page.Section(text.hint, left, y) + page.Px(RulesText::kSectionGap);
    y = page.Section(text.record, left, y) + page.Px(RulesText::kSectionGap);

    const int width = page.Right() + page.Px(RulesText::kMargin);
    PlaceWindowBeside(window_, parts_, owner, kRulesStyle, WS_EX_DLGMODALFRAME, width, y, beside);
    ShowWindow(window_, SW_SHOWNOACTIVATE);
}

// The marked row tells a screen reader that it was settled last.
void RulesWindow::MarkSettled(int category) {
    for (int row = 1; row < static_cast<int>(payRows_); ++row) {
        CellLine& line = lines_[row];
        const bool marked = row == category + 1;
        if (line.marked == marked) continue;
        line.marked = marked;
        SetAccessibleDescription(line.window, marked ? settled_ : std::wstring());
        InvalidateRect(line.window, nullptr, TRUE);
    }
    marked_ = category;
}

}  // namespace quintel
