// SPDX-License-Identifier: MIT
// Texts, density, font and the description's controls as Win32 child windows.
#include "controls.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "accessible_name.h"

namespace quintel {

std::wstring Wide(std::string_view utf8) {
    if (utf8.empty()) return {};
    const int size = static_cast<int>(utf8.size());
    std::wstring wide(
        static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0)),
        L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

std::string ToUtf8(std::wstring_view wide) {
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    std::string utf8(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, wide.data(), size,
                                                                  nullptr, 0, nullptr, nullptr)),
                     '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), static_cast<int>(utf8.size()),
                        nullptr, nullptr);
    return utf8;
}

UINT WindowDpi(HWND window) {
    // Windows 10 and later only: looked up, so that the program starts on older systems too.
    using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowFn>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (getDpiForWindow != nullptr && window != nullptr) {
        if (const UINT dpi = getDpiForWindow(window); dpi != 0) return dpi;
    }
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

RECT Scaled(Bounds bounds, UINT dpi) {
    const int left = Scaled(bounds.left, dpi);
    const int top = Scaled(bounds.top, dpi);
    return {left, top, left + Scaled(bounds.width, dpi), top + Scaled(bounds.height, dpi)};
}

namespace {

Gdi<HFONT> Font(const std::wstring& face, int pixels, bool bold) {
    return Gdi<HFONT>(CreateFontW(-pixels, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                  DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                  DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, face.c_str()));
}

// The list of faces to try, and after it the system's own sans-serif face, asked for by its
// family alone.
std::wstring FaceName(int face) {
    return face < static_cast<int>(kFontFaces.size()) ? Wide(kFontFaces[face]) : std::wstring();
}

// A screen's device context with a font selected into it, for measuring.
class Measuring {
public:
    explicit Measuring(HFONT font) : dc_(GetDC(nullptr)), old_(SelectObject(dc_, font)) {}
    ~Measuring() {
        SelectObject(dc_, old_);
        ReleaseDC(nullptr, dc_);
    }
    Measuring(const Measuring&) = delete;
    Measuring& operator=(const Measuring&) = delete;
    HDC Dc() const { return dc_; }

private:
    HDC dc_;
    HGDIOBJ old_;
};

// Whether the system has the face at this size: a face of another name stands in for one it
// lacks, and a bitmap face is one only at the character heights it was drawn for.
bool HasFace(HFONT font, const std::wstring& face, int pixels) {
    const Measuring measuring(font);
    wchar_t chosen[LF_FACESIZE] = {};
    GetTextFaceW(measuring.Dc(), LF_FACESIZE, chosen);
    TEXTMETRICW metrics{};
    GetTextMetricsW(measuring.Dc(), &metrics);
    if (face != chosen) return false;
    return (metrics.tmPitchAndFamily & (TMPF_TRUETYPE | TMPF_VECTOR)) != 0 ||
           metrics.tmHeight - metrics.tmInternalLeading == pixels;
}

FittedFont FittedAt(UINT dpi) {
    const std::size_t faces = kFontFaces.size() + 1;
    // Each face and size is measured through a font of its own, kept while it is measured.
    std::vector<Gdi<HFONT>> fonts;
    const MeasureIn measureIn = [&](int face, int pixels) -> MeasureText {
        const std::wstring name = FaceName(face);
        fonts.push_back(Font(name, pixels, false));
        HFONT font = fonts.back().get();
        if (!name.empty() && !HasFace(font, name, pixels)) return {};
        return [font](std::string_view text) { return Extent(font, Wide(text)); };
    };
    return FitFont(
        static_cast<int>(faces), measureIn, [dpi](int pixels) { return Scaled(pixels, dpi); },
        Scaled(kButtonMargin, dpi));
}

constexpr UINT_PTR kBoxLook = 2;

// A ring `width` pixels wide along the inside of `rect`.
void Ring(HDC dc, RECT rect, int width, COLORREF colour) {
    const Gdi<HBRUSH> brush(CreateSolidBrush(colour));
    for (int line = 0; line < width; ++line) {
        FrameRect(dc, &rect, brush.get());
        InflateRect(&rect, -1, -1);
    }
}

// The box drawn as on Linux, whatever the system's theme draws: an enabled box white in an
// outline that stands out from the button face at 4.4:1 (4.6:1 on Wine's), a disabled one flat,
// in a faint outline without its white (the theme draws both alike, at 2:1). A box without a
// caption has no text for the system's focus rectangle to go round: with the focus its outline is
// two pixels wide, in the selection colour darkened to three fifths, more than 3:1 (Wine's own
// selection colour gives 2.6:1).
void PaintBox(HWND box, HDC dc) {
    const UINT dpi = WindowDpi(box);
    RECT client{};
    GetClientRect(box, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    const int glyph = Scaled(13, dpi);
    const int top = (client.bottom - glyph) / 2;  // the box stands centred in its control
    RECT square{0, top, glyph, top + glyph};
    const bool enabled = IsWindowEnabled(box) != FALSE;
    FillRect(dc, &square, GetSysColorBrush(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
    if (GetFocus() == box) {
        Ring(dc, square, Scaled(2, dpi), MarkedColour());
    } else {
        Ring(dc, square, Scaled(1, dpi), Colour(enabled ? kBoxOutline : kDisabledBoxOutline));
    }
    if (SendMessageW(box, BM_GETCHECK, 0, 0) != BST_CHECKED) return;
    // The tick, as on Linux: down from the left, then up to the top right.
    InflateRect(&square, -Scaled(3, dpi), -Scaled(3, dpi));
    const int width = square.right - square.left;
    const int height = square.bottom - square.top;
    const POINT tick[] = {{square.left, square.top + height * 55 / 100},
                          {square.left + width * 38 / 100, square.bottom - 1},
                          {square.right - 1, square.top}};
    const Gdi<HPEN> pen(CreatePen(PS_SOLID, Scaled(2, dpi),
                                  GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT)));
    const HGDIOBJ old = SelectObject(dc, pen.get());
    Polyline(dc, tick, 3);
    SelectObject(dc, old);
}

// Every paint of the box is ours; whatever changes what it shows (a tick, the focus, being
// enabled, a press) has it painted anew once the system has taken the change in.
LRESULT CALLBACK BoxLook(HWND box, UINT message, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) {
    switch (message) {
        case WM_PAINT: {
            // The button's class paints through its parent's device context, clipped to what
            // the parent had to paint: the box's own context reaches all of it.
            PAINTSTRUCT paint;
            BeginPaint(box, &paint);
            EndPaint(box, &paint);
            HDC dc = GetDC(box);
            PaintBox(box, dc);
            ReleaseDC(box, dc);
            return 0;
        }
        case WM_ERASEBKGND:
            return 1;
        case WM_NCDESTROY:
            RemoveWindowSubclass(box, BoxLook, kBoxLook);
            break;
        default:
            break;
    }
    const LRESULT result = DefSubclassProc(box, message, w, l);
    switch (message) {
        case BM_SETCHECK:
        case BM_SETSTATE:
        case WM_ENABLE:
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_CAPTURECHANGED:
        case WM_UPDATEUISTATE:
            InvalidateRect(box, nullptr, FALSE);
            break;
        default:
            break;
    }
    return result;
}

}  // namespace

// The fit is found once for each density, the first time a window asks for it.
Gdi<HFONT> LayoutFont(UINT dpi, bool bold) {
    static std::vector<std::pair<UINT, FittedFont>> fitted;
    auto known = std::find_if(fitted.begin(), fitted.end(),
                              [dpi](const auto& entry) { return entry.first == dpi; });
    if (known == fitted.end()) known = fitted.insert(fitted.end(), {dpi, FittedAt(dpi)});
    return Font(FaceName(known->second.face), known->second.pixels, bold);
}

TextExtent Extent(HFONT font, std::wstring_view text) {
    const Measuring measuring(font);
    HDC dc = measuring.Dc();
    SIZE size{};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    TextExtent extent{0, 0, size.cx, size.cy};
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // A text control paints its whole cell across, but only the ink of a line shows below its
    // own height; a bitmap face's ink is its cell.
    if ((metrics.tmPitchAndFamily & TMPF_TRUETYPE) == 0) return extent;
    const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    extent.top = metrics.tmHeight;
    extent.bottom = 0;
    for (const wchar_t letter : text) {
        GLYPHMETRICS glyph{};
        if (GetGlyphOutlineW(dc, letter, GGO_METRICS, &glyph, 0, nullptr, &identity) == GDI_ERROR ||
            glyph.gmBlackBoxY == 0 || letter == L' ') {
            continue;
        }
        const int top = metrics.tmAscent - glyph.gmptGlyphOrigin.y;
        extent.top = std::min(extent.top, top);
        extent.bottom = std::max(extent.bottom, top + static_cast<int>(glyph.gmBlackBoxY));
    }
    if (extent.bottom <= extent.top) extent.top = extent.bottom = 0;
    return extent;
}

COLORREF Colour(Rgb rgb) {
    return RGB(static_cast<BYTE>(rgb.red), static_cast<BYTE>(rgb.green),
               static_cast<BYTE>(rgb.blue));
}

COLORREF MarkedColour() {
    const COLORREF selection = GetSysColor(COLOR_HIGHLIGHT);
    return Colour(MarkColour({GetRValue(selection), GetGValue(selection), GetBValue(selection)}));
}

int TextWidth(HFONT font, std::wstring_view text) {
    HDC dc = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return size.cx;
}

HWND CreateControl(HWND parent, const ControlDescription& entry, int id, const RECT& place) {
    const wchar_t* kind = L"STATIC";
    DWORD style = WS_CHILD;
    switch (entry.kind) {
        case Kind::Frame:
            return nullptr;
        case Kind::Text:
            style |= SS_LEFT | SS_NOPREFIX | (entry.initially ? WS_VISIBLE : 0);
            break;
        case Kind::Button:
            kind = L"BUTTON";
            style |= BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE | (entry.initially ? 0 : WS_DISABLED);
            break;
        case Kind::CheckBox:
            kind = L"BUTTON";
            style |=
                BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE | (entry.initially ? 0 : WS_DISABLED);
            break;
    }
    HWND control = CreateWindowExW(0, kind, Wide(entry.text).c_str(), style, place.left, place.top,
                                   place.right - place.left, place.bottom - place.top, parent,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                   GetModuleHandleW(nullptr), nullptr);
    if (!entry.accessibleName.empty()) SetAccessibleName(control, Wide(entry.accessibleName));
    if (entry.kind == Kind::CheckBox) SetWindowSubclass(control, BoxLook, kBoxLook, 0);
    return control;
}

RECT ControlPlace(const ControlDescription& entry, std::wstring_view caption, HFONT font,
                  UINT dpi) {
    RECT place = Scaled(entry.bounds, dpi);
    if (entry.kind == Kind::Text) place.right = place.left + TextWidth(font, caption);
    return place;
}

void PlaceControl(HWND control, const ControlDescription& entry, HFONT font, UINT dpi) {
    const int length = GetWindowTextLengthW(control);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    GetWindowTextW(control, text.data(), length + 1);
    const RECT place = ControlPlace(entry, text, font, dpi);
    MoveWindow(control, place.left, place.top, place.right - place.left, place.bottom - place.top,
               TRUE);
    // Painted whole: a text control that grows paints only what it uncovers, and the caption
    // it painted at its old width would stay cut where the old width ended.
    InvalidateRect(control, nullptr, TRUE);
}

// The keys by the codes the window's description names them with: the digits of the main row
// and of the keypad, Return and the keypad's Enter (both VK_RETURN), H, F1, F2, F3 and Esc.
char32_t KeyCode(WPARAM key) {
    if (key >= '1' && key <= '5') return static_cast<char32_t>(key);
    if (key >= VK_NUMPAD1 && key <= VK_NUMPAD5)
        return U'1' + static_cast<char32_t>(key - VK_NUMPAD1);
    if (key == VK_RETURN) return U'\r';
    if (key == 'H') return U'H';
    if (key == VK_F1) return kKeyF1;
    if (key == VK_F2) return kKeyF2;
    if (key == VK_F3) return kKeyF3;
    if (key == VK_ESCAPE) return kKeyEscape;
    static constexpr std::pair<WPARAM, char32_t> kPageKeys[] = {
        {VK_UP, kKeyUp},        {VK_DOWN, kKeyDown},     {VK_LEFT, kKeyLeft}, {VK_RIGHT, kKeyRight},
        {VK_PRIOR, kKeyPageUp}, {VK_NEXT, kKeyPageDown}, {VK_HOME, kKeyHome}, {VK_END, kKeyEnd}};
    for (const auto& [virtualKey, code] : kPageKeys) {
        if (key == virtualKey) return code;
    }
    return 0;
}

bool Modified() {
    const auto held = [](int key) { return (GetKeyState(key) & 0x8000) != 0; };
    return held(VK_CONTROL) || held(VK_MENU) || held(VK_SHIFT);
}

void DrawFrame(HDC dc, RECT rect, UINT dpi) {
    for (int line = 0; line < Scaled(1, dpi); ++line) {
        DrawEdge(dc, &rect, BDR_SUNKENOUTER, BF_RECT);
        InflateRect(&rect, -1, -1);
    }
}

void TTimer::Start(HWND window) {
    window_ = window;
    SetTimer(window_, id_, static_cast<UINT>(interval_), nullptr);
}

void TTimer::Stop() {
    if (window_ != nullptr) KillTimer(window_, id_);
    window_ = nullptr;
}

void TTimer::SetInterval(int intervalMs) {
    interval_ = intervalMs;
    if (window_ != nullptr) Start(window_);
}

}  // namespace quintel
