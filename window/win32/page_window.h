// SPDX-License-Identifier: MIT
// A window beside the game on Win32, which draws any page (page.h): the rules and the analysis
// are two of them. It stands beside the game's window without blocking it; its page scrolls
// where the screen cuts it, over a button that closes it; the keys that close or scroll it are
// the controller's.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "cell_line.h"
#include "gdi.h"
#include "page.h"
#include "placement.h"

namespace quintel {

class PageWindow {
public:
    // A window owned by `owner`, in its density, not yet shown.
    explicit PageWindow(HWND owner);
    ~PageWindow();
    PageWindow(const PageWindow&) = delete;
    PageWindow& operator=(const PageWindow&) = delete;

    // How this window measures a page, in its fonts.
    PageMeasure Measure() const;
    // Shows `page`, built by Measure(); a page of the same blocks as the one shown keeps its
    // controls and where it is scrolled, and its announced lines tell their change.
    void Show(const Page& page);
    // Places the window beside `main`, the owner's frame, and `other`, the other window beside
    // it when that is open (screen pixels), by the one rule of every front end, and shows it,
    // leaving the owner active.
    void PlaceBeside(const RECT& main, const RECT* other);
    void Scroll(PageScroll request);

    HWND Handle() const { return window_; }
    // The part that holds the texts and scrolls, and the button below it.
    const ScrolledPage& Parts() const { return parts_; }
    // The static of each Heading, Line and Paragraphs, in the page's order.
    HWND Text(std::size_t index) const { return texts_[index]; }
    // Every table's rows, in the page's order, each the room of a row.
    const CellLine& Row(std::size_t index) const { return rows_[index]; }
    // The dialog keys; true when the message was handled.
    bool PreTranslate(MSG& message);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    void Build(const Page& page);
    void Close();

    HWND owner_;
    HWND window_ = nullptr;
    Gdi<HFONT> font_;
    Gdi<HFONT> bold_;
    ScrolledPage parts_;
    Page shown_;
    int width_ = 0;  // of the page, margins included
    int height_ = 0;
    std::vector<HWND> texts_;
    std::vector<CellLine> rows_;  // drawn by their owner, by their index from kFirstRowId
    static constexpr int kFirstRowId = 100;  // below it the dialog's own ids
};

}  // namespace quintel
