// SPDX-License-Identifier: MIT
// Texts, density, font and the description's controls as Win32 child windows.
#include "controls.h"

#include <commctrl.h>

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

std::string Utf8(std::wstring_view wide) {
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

// How wide the window's texts come out in a font against the widths the layout gives them.
double WidthAgainstLayout(HFONT font, UINT dpi) {
    double measured = 0;
    double layout = 0;
    for (const ControlDescription& control : kControls) {
        if (control.kind != Kind::Text) continue;
        measured += TextWidth(font, Wide(control.text));
        layout += Scaled(control.bounds.width, dpi);
    }
    return measured / layout;
}

constexpr UINT_PTR kFocusRing = 2;

// A box without a caption has no text for the system's focus rectangle to go round, so it would
// never show that it has the focus: its outline is drawn anew, two pixels wide, in the selection
// colour darkened to three fifths, so that it stands out from the button face at more than 3:1
// (Wine's own selection colour gives 2.6:1).
LRESULT CALLBACK RingWhenFocused(HWND box, UINT message, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) {
    if (message == WM_SETFOCUS || message == WM_KILLFOCUS) InvalidateRect(box, nullptr, TRUE);
    if (message == WM_NCDESTROY) RemoveWindowSubclass(box, RingWhenFocused, kFocusRing);
    const LRESULT result = DefSubclassProc(box, message, w, l);
    if (message == WM_PAINT && GetFocus() == box) {
        const UINT dpi = WindowDpi(box);
        RECT client{};
        GetClientRect(box, &client);
        const int glyph = Scaled(13, dpi);
        const int top = (client.bottom - glyph) / 2;  // the box stands centred in its control
        RECT ring{0, top, glyph, top + glyph};
        HDC dc = GetDC(box);
        const COLORREF light = GetSysColor(COLOR_HIGHLIGHT);
        const Gdi<HBRUSH> colour(CreateSolidBrush(
            RGB(GetRValue(light) * 3 / 5, GetGValue(light) * 3 / 5, GetBValue(light) * 3 / 5)));
        for (int line = 0; line < Scaled(2, dpi); ++line) {
            FrameRect(dc, &ring, colour.get());
            InflateRect(&ring, -1, -1);
        }
        ReleaseDC(box, dc);
    }
    return result;
}

}  // namespace

// The layout's face where it has a size of its own for this density. It is a bitmap font, in
// Wine and on older systems without sizes for a dense screen: there the scalable face drawn
// after it, and where that is missing too, Tahoma, of the same family, at the size at which the
// window's texts take the widths the layout gives them.
Gdi<HFONT> LayoutFont(UINT dpi, bool bold) {
    const std::wstring faces[] = {Wide(kFontFace), L"Microsoft Sans Serif", L"Tahoma"};
    const int pixels = Scaled(kFontPixels, dpi);
    for (const std::wstring& face : faces) {
        Gdi<HFONT> font = Font(face, pixels, bold);
        HDC dc = GetDC(nullptr);
        const HGDIOBJ old = SelectObject(dc, font.get());
        wchar_t chosen[LF_FACESIZE] = {};
        GetTextFaceW(dc, LF_FACESIZE, chosen);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, old);
        ReleaseDC(nullptr, dc);
        if (face != chosen) continue;
        if (face == faces[0]) {
            // A line of the layout's font fills the text's height, give or take a pixel.
            if (metrics.tmHeight >= Scaled(kTextHeight, dpi) - 1) return font;
            continue;
        }
        const double wider = WidthAgainstLayout(font.get(), dpi);
        return wider > 1 ? Font(face, static_cast<int>(pixels / wider), bold) : std::move(font);
    }
    return Font(faces[0], pixels, bold);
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
    if (entry.kind == Kind::CheckBox) SetWindowSubclass(control, RingWhenFocused, kFocusRing, 0);
    return control;
}

void DrawFrame(HDC dc, RECT rect, UINT dpi) {
    for (int line = 0; line < Scaled(1, dpi); ++line) {
        DrawEdge(dc, &rect, BDR_SUNKENOUTER, BF_RECT);
        InflateRect(&rect, -1, -1);
    }
}

}  // namespace quintel
