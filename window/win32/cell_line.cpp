// SPDX-License-Identifier: MIT
// A line of cells drawn by its owner, in the window's colours or the marked row's.
#include "cell_line.h"

#include <numeric>

#include "gdi.h"
#include "painting.h"

namespace quintel {

void CreateCellLine(CellLine& line, HWND parent, int id, int x, int y, int height) {
    // The width is the columns' sum plus one gap between each pair. Columns of 40, 60 and 80 with
    // a gap of 4 make 188.
    const int gaps = line.gap * static_cast<int>(line.columns.size() - 1);
    const int width = std::accumulate(line.columns.begin(), line.columns.end(), gaps);
    line.window = CreateWindowExW(
        0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, x, y, width, height, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    // The font is stored on the control as well as kept in `line.font`, which is what the drawing
    // selects.
    SendMessageW(line.window, WM_SETFONT, reinterpret_cast<WPARAM>(line.font), FALSE);
}

void SetCellLine(CellLine& line, std::vector<std::wstring> cells, const std::wstring& text,
                 bool marked) {
    line.cells = std::move(cells);
    line.marked = marked;
    // A static's text is the name a screen reader reads; the drawing shows the cells.
    SetWindowTextW(line.window, text.c_str());
    // TRUE erases the old drawing, so shorter cells leave nothing behind.
    InvalidateRect(line.window, nullptr, TRUE);
}

void DrawCellLine(const CellLine& line, const DRAWITEMSTRUCT& item) {
    // A marked row is filled in the marked colour with highlight text; any other row gets the
    // button face with window text.
    if (line.marked) {
        const Gdi<HBRUSH> mark(CreateSolidBrush(MarkedColour()));
        FillRect(item.hDC, &item.rcItem, mark.get());
    } else {
        FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
    }
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(line.marked ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    const HGDIOBJ old = SelectObject(item.hDC, line.font);
    int left = item.rcItem.left;
    for (std::size_t column = 0; column < line.columns.size(); ++column) {
        // Columns beyond the given cells stay empty, which is how a blanked row draws nothing.
        if (column < line.cells.size()) {
            // The inset keeps text off both edges of its column. Text too long for the column ends
            // in an ellipsis.
            RECT cell{left + line.inset, item.rcItem.top, left + line.columns[column] - line.inset,
                      item.rcItem.bottom};
            // A column is right-aligned only where `right` has true for it. A shorter `right`
            // leaves the remaining columns left-aligned.
            const bool right = column < line.right.size() && line.right[column];
            DrawTextW(item.hDC, line.cells[column].c_str(), -1, &cell,
                      (right ? DT_RIGHT : DT_LEFT) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX |
                          DT_END_ELLIPSIS);
        }
        // The next column starts after this one's width plus the gap, matching the width
        // CreateCellLine gave the control.
        left += line.columns[column] + line.gap;
    }
    SelectObject(item.hDC, old);
}

}  // namespace quintel
