// SPDX-License-Identifier: MIT
// A page beside the game in Win32 controls: a static for each heading, line and paragraphs,
// a line of cells drawn by its owner for each row of its tables, in a scrolled page over the
// button that closes the window.
#include "page_window.h"

#include <algorithm>

#include "accessible_name.h"
#include "dpi.h"
#include "fonts.h"
#include "wide_text.h"

namespace quintel {

namespace {

constexpr wchar_t kClass[] = L"QuintelBeside";
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;

// The size of a text in a font, its lines broken at their words to fit `wrap` when it is given.
SIZE Measured(HFONT font, const std::wstring& text, int wrap = 0) {
    HDC dc = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, font);
    RECT bounds{0, 0, wrap, 0};
    DrawTextW(dc, text.c_str(), -1, &bounds,
              DT_CALCRECT | DT_NOPREFIX | DT_LEFT | (wrap > 0 ? DT_WORDBREAK : 0));
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return {bounds.right, bounds.bottom};
}

}  // namespace

PageWindow::PageWindow(HWND owner) : owner_(owner) {
    RegisterBesideClass(kClass, Procedure);
    const UINT dpi = WindowDpi(owner);
    font_ = LayoutFont(dpi);
    bold_ = LayoutFont(dpi, true);
    window_ = CreateWindowExW(kExStyle, kClass, L"", kStyle, 0, 0, 0, 0, owner, nullptr,
                              GetModuleHandleW(nullptr), this);
}

PageWindow::~PageWindow() { Close(); }

void PageWindow::Close() {
    if (IsWindow(window_)) DestroyWindow(window_);
}

PageMeasure PageWindow::Measure() const {
    const UINT dpi = WindowDpi(owner_);
    return {[this](const std::string& text, bool bold) {
                return static_cast<int>(Measured((bold ? bold_ : font_).get(), Wide(text)).cx);
            },
            [dpi](int pixels) { return Scaled(pixels, dpi); }};
}

// The page's controls, top to bottom, each the gap of its block below the one before.
void PageWindow::Build(const Page& page) {
    if (parts_.page != nullptr) {
        DestroyWindow(parts_.page);
        DestroyWindow(parts_.close);
    }
    texts_.clear();
    rows_.clear();
    const UINT dpi = WindowDpi(owner_);
    parts_ = CreateScrolledPage(window_, Wide(page.close), font_.get(), dpi, page.margin);
    SetLineStep(parts_.page, page.step);
    // A screen reader names the scrolled page by the window's title.
    SetWindowTextW(parts_.page, Wide(page.title).c_str());
    const int left = page.margin;
    const int textLine = Measured(font_.get(), L"X").cy;
    int y = page.margin;
    for (const PageBlock& block : page.blocks) {
        y += block.gap;
        if (block.kind == BlockKind::Table) {
            const PageTable& table = block.table;
            const int height = table.rowHeight > 0 ? table.rowHeight : textLine;
            for (int r = 0; r < table.room; ++r) {
                if (r > 0) y += table.rowGap;
                CellLine& line = rows_.emplace_back();
                line.font = table.headed && r == 0 ? bold_.get() : font_.get();
                for (const PageColumn& column : table.columns) {
                    line.columns.push_back(column.width);
                    line.right.push_back(column.align == Align::Right);
                }
                line.gap = table.gap;
                line.inset = table.inset;
                CreateCellLine(line, parts_.page, kFirstRowId + static_cast<int>(rows_.size() - 1),
                               left, y, height);
                y += height;
            }
            continue;
        }
        const bool bold = block.kind == BlockKind::Heading || block.bold;
        const HFONT font = bold ? bold_.get() : font_.get();
        const std::wstring wide = Wide(block.text);
        SIZE size{page.width, textLine};
        if (block.kind == BlockKind::Heading) size = Measured(font, wide);
        if (block.kind == BlockKind::Paragraphs)
            size = {page.wrap, Measured(font, wide, page.wrap).cy};
        HWND text =
            CreateWindowExW(0, L"STATIC", L"", WS_CHILD | SS_NOPREFIX | SS_LEFT, left, y, size.cx,
                            size.cy, parts_.page, nullptr, GetModuleHandleW(nullptr), nullptr);
        SendMessageW(text, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        texts_.push_back(text);
        y += size.cy;
    }
    width_ = page.margin + page.width + page.margin;
    height_ = y + page.margin;
}

void PageWindow::Show(const Page& page) {
    SetWindowTextW(window_, Wide(page.title).c_str());
    if (parts_.page == nullptr || !SameShape(shown_, page)) Build(page);
    shown_ = page;
    auto text = texts_.begin();
    auto row = rows_.begin();
    for (const PageBlock& block : page.blocks) {
        if (block.kind != BlockKind::Table) {
            // Its text is the name a screen reader reads; an announced one's change is told, as
            // the system does not tell it for a static's text everywhere (Wine).
            SetWindowTextW(*text, Wide(block.text).c_str());
            if (block.announced)
                NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, *text, OBJID_CLIENT, CHILDID_SELF);
            // An empty line keeps its room, and a screen reader finds nothing there.
            ShowWindow(*text, block.text.empty() ? SW_HIDE : SW_SHOWNA);
            ++text;
            continue;
        }
        for (int r = 0; r < block.table.room; ++r, ++row) {
            const PageRow shown =
                r < static_cast<int>(block.table.rows.size()) ? block.table.rows[r] : PageRow{};
            std::vector<std::wstring> cells;
            for (const std::string& cell : shown.cells) cells.push_back(Wide(cell));
            // Told only when it changes: every change is an event for the screen reader.
            const std::wstring description = Wide(shown.description);
            if (description != row->description) {
                row->description = description;
                SetAccessibleDescription(row->window, description);
            }
            SetCellLine(*row, std::move(cells), Wide(shown.line), shown.marked);
            ShowWindow(row->window, shown.cells.empty() ? SW_HIDE : SW_SHOWNA);
        }
    }
}

void PageWindow::PlaceBeside(const RECT& main, const RECT* other) {
    PlaceWindowBeside(window_, parts_, owner_, kStyle, kExStyle, width_, height_, main, other);
    ShowWindow(window_, SW_SHOWNOACTIVATE);
}

void PageWindow::Scroll(PageScroll request) { ScrollPage(parts_.page, request); }

bool PageWindow::PreTranslate(MSG& message) { return IsDialogMessageW(window_, &message) != FALSE; }

// Its button and Esc close it; its rows are drawn by their owner.
LRESULT CALLBACK PageWindow::Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        SetWindowLongPtrW(
            window, GWLP_USERDATA,
            reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams));
    }
    auto* page = reinterpret_cast<PageWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (page != nullptr && HandedToPage(page->parts_, message, w, l)) return 0;
    switch (message) {
        case WM_COMMAND:
            if (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL) page->Close();
            return 0;
        case WM_CLOSE:
            page->Close();
            return 0;
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(l);
            const std::size_t index = item.CtlID - kFirstRowId;
            if (index < page->rows_.size()) DrawCellLine(page->rows_[index], item);
            return TRUE;
        }
        default:
            return DefWindowProcW(window, message, w, l);
    }
}

}  // namespace quintel
