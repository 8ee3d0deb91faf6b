// SPDX-License-Identifier: MIT
// A line of cells at fixed columns, drawn by its owner: a static control whose window text is
// the whole line, as a screen reader reads it, while its drawing shows the cells.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace quintel {

struct CellLine {
    HWND window = nullptr;
    HFONT font = nullptr;
    std::vector<int> columns;  // the cells' widths in the window's pixels
    std::vector<bool> right;   // by column, whether its text is right-aligned; else left
    int gap = 0;               // between two columns
    int inset = 0;             // of the text on each side of its cell
    std::vector<std::wstring> cells;
    bool marked = false;       // drawn in the colours of a selection, the whole line one band
    std::wstring description;  // what a screen reader hears of it beside its text
};

// The line's static at (x, y), one text line of `font` high, as wide as its columns; `id`
// names it in the WM_DRAWITEM of its parent.
void CreateCellLine(CellLine& line, HWND parent, int id, int x, int y, int height);
// Shows these cells, and `text` to a screen reader.
void SetCellLine(CellLine& line, std::vector<std::wstring> cells, const std::wstring& text,
                 bool marked);
// Draws the line, for its parent's WM_DRAWITEM.
void DrawCellLine(const CellLine& line, const DRAWITEMSTRUCT& item);

}  // namespace quintel
