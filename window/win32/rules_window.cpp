// SPDX-License-Identifier: MIT
// The rules window on Win32, laid out from its texts as the Qt window lays them out.
#include "rules_window.h"

#include <algorithm>

namespace quintel {

namespace {

constexpr wchar_t kRulesClass[] = L"QuintelRules";
constexpr DWORD kRulesStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
// Spacings in the layout's pixels: around the page, between sections, under a heading, between
// a table's columns and its rows, between the two columns of tables.
constexpr int kMargin = 11;
constexpr int kSectionGap = 12;
constexpr int kHeadingGap = 2;
constexpr int kCellGap = 16;
constexpr int kRowGap = 2;
constexpr int kColumnGap = 32;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;

SIZE Measure(HFONT font, const std::wstring& text) {
    HDC dc = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, font);
    RECT bounds{};
    DrawTextW(dc, text.c_str(), -1, &bounds, DT_CALCRECT | DT_NOPREFIX | DT_LEFT);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return {bounds.right, bounds.bottom};
}

// Places the texts of the page, top to bottom, as static children of the window.
class Page {
public:
    Page(HWND window, UINT dpi, HFONT font, HFONT bold)
        : window_(window), dpi_(dpi), font_(font), bold_(bold) {}

    int Px(int pixels) const { return Scaled(pixels, dpi_); }

    // A text at (x, y), or right-aligned in a column of `width`; returns the text's window.
    HWND Text(const std::string& text, int x, int y, bool heading = false, int width = 0) {
        const std::wstring wide = Wide(text);
        const HFONT font = heading ? bold_ : font_;
        const SIZE size = Measure(font, wide);
        const DWORD align = width > 0 ? SS_RIGHT : SS_LEFT;
        HWND label =
            CreateWindowExW(0, L"STATIC", wide.c_str(), WS_CHILD | WS_VISIBLE | SS_NOPREFIX | align,
                            x, y, std::max<int>(width, size.cx), size.cy, window_, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
        SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        right_ = std::max<int>(right_, x + std::max<int>(width, size.cx));
        return label;
    }
    SIZE Size(const std::string& text, bool heading = false) const {
        return Measure(heading ? bold_ : font_, Wide(text));
    }

    // A heading and its text; returns the bottom.
    int Section(const RulesText::Section& section, int x, int y) {
        Text(section.heading, x, y, true);
        y += Size(section.heading, true).cy + Px(kHeadingGap);
        Text(section.body, x, y);
        return y + Size(section.body).cy;
    }

    // A table of rows of cells, columns after the first right-aligned when `numbers`; returns
    // its bottom right, and every cell's window by row.
    POINT Table(const std::vector<std::vector<std::string>>& rows, int x, int y, bool numbers,
                std::vector<HWND>* cells, std::size_t headingRows) {
        std::vector<int> widths(rows.front().size(), 0);
        int height = 0;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                const SIZE size = Size(rows[r][c], r < headingRows);
                widths[c] = std::max<int>(widths[c], size.cx);
                height = std::max<int>(height, size.cy);
            }
        }
        int bottom = y;
        int right = x;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            int left = x;
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                const bool alignRight = numbers && c > 0;
                HWND cell =
                    Text(rows[r][c], left, bottom, r < headingRows, alignRight ? widths[c] : 0);
                if (cells != nullptr) cells->push_back(cell);
                left += widths[c] + Px(kCellGap);
            }
            right = std::max(right, left - Px(kCellGap));
            bottom += height + Px(kRowGap);
        }
        return {right, bottom - Px(kRowGap)};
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

RulesWindow::RulesWindow(HWND owner, const RulesText& text) : owner_(owner) {
    HINSTANCE program = GetModuleHandleW(nullptr);
    WNDCLASSEXW rules{};
    rules.cbSize = sizeof rules;
    rules.lpfnWndProc = Procedure;
    rules.hInstance = program;
    rules.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    rules.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    rules.lpszClassName = kRulesClass;
    RegisterClassExW(&rules);  // fails harmlessly when an earlier window registered it

    const UINT dpi = WindowDpi(owner);
    font_ = LayoutFont(dpi);
    bold_ = LayoutFont(dpi, true);
    window_ = CreateWindowExW(WS_EX_DLGMODALFRAME, kRulesClass, Wide(text.title).c_str(),
                              kRulesStyle, 0, 0, 0, 0, owner, nullptr, program, this);
    Page page(window_, dpi, font_.get(), bold_.get());
    const int left = page.Px(kMargin);
    int y = page.Section(text.round, left, page.Px(kMargin)) + page.Px(kSectionGap);

    // The pay table and its note beside the keys.
    page.Text(text.paysHeading, left, y, true);
    const int tableTop = y + page.Size(text.paysHeading, true).cy + page.Px(kHeadingGap);
    std::vector<std::vector<std::string>> pays{{text.payColumns.begin(), text.payColumns.end()}};
    for (const auto& row : text.payRows) pays.emplace_back(row.begin(), row.end());
    const POINT payEnd = page.Table(pays, left, tableTop, true, &payCells_, 1);
    page.Text(text.paysNote, left, payEnd.y + page.Px(kHeadingGap));
    int bottom = payEnd.y + page.Px(kHeadingGap) + page.Size(text.paysNote).cy;

    const int keysLeft = page.Right() + page.Px(kColumnGap);
    page.Text(text.keysHeading, keysLeft, y, true);
    std::vector<std::vector<std::string>> keys;
    for (const RulesText::KeyRow& key : text.keys) keys.push_back({key.key, key.what});
    const POINT keysEnd = page.Table(keys, keysLeft, tableTop, false, nullptr, 0);
    bottom = std::max<int>(bottom, keysEnd.y);

    y = page.Section(text.hint, left, bottom + page.Px(kSectionGap)) + page.Px(kSectionGap);
    y = page.Section(text.record, left, y) + page.Px(kSectionGap);

    const int width = page.Right() + page.Px(kMargin);
    const int buttonWidth =
        std::max<int>(page.Px(kButtonWidth), page.Size(text.close).cx + page.Px(2 * kMargin));
    HWND close = CreateWindowExW(
        0, L"BUTTON", Wide(text.close).c_str(),
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
        width - page.Px(kMargin) - buttonWidth, y, buttonWidth, page.Px(kButtonHeight), window_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)), program, nullptr);
    SendMessageW(close, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    const int height = y + page.Px(kButtonHeight) + page.Px(kMargin);

    // Centred over the game's window.
    RECT frame{0, 0, width, height};
    AdjustWindowRectEx(&frame, kRulesStyle, FALSE, WS_EX_DLGMODALFRAME);
    RECT over;
    GetWindowRect(owner, &over);
    const int outerWidth = frame.right - frame.left;
    const int outerHeight = frame.bottom - frame.top;
    SetWindowPos(window_, nullptr, (over.left + over.right - outerWidth) / 2,
                 (over.top + over.bottom - outerHeight) / 2, outerWidth, outerHeight, SWP_NOZORDER);
    EnableWindow(owner_, FALSE);
    ShowWindow(window_, SW_SHOW);
    SetFocus(close);
}

RulesWindow::~RulesWindow() { Close(); }

// The owner takes input again before this window goes, so that it becomes the active window.
void RulesWindow::Close() {
    if (!IsWindow(window_)) return;
    EnableWindow(owner_, TRUE);
    DestroyWindow(window_);
}

bool RulesWindow::PreTranslate(MSG& message) {
    return IsDialogMessageW(window_, &message) != FALSE;
}

LRESULT CALLBACK RulesWindow::Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        SetWindowLongPtrW(
            window, GWLP_USERDATA,
            reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams));
    }
    auto* rules = reinterpret_cast<RulesWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
        case WM_COMMAND:
            if (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL) rules->Close();
            return 0;
        case WM_CLOSE:
            rules->Close();
            return 0;
        case WM_CTLCOLORSTATIC:
            SetBkColor(reinterpret_cast<HDC>(w), GetSysColor(COLOR_BTNFACE));
            SetTextColor(reinterpret_cast<HDC>(w), GetSysColor(COLOR_WINDOWTEXT));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        default:
            return DefWindowProcW(window, message, w, l);
    }
}

}  // namespace quintel
