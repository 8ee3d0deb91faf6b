// SPDX-License-Identifier: MIT
// Texts, density, font and the description's controls as Win32 child windows.
#include "controls.h"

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

// The layout's face where it has a size of its own for this density. It is a bitmap font, in
// Wine and on older systems without sizes for a dense screen: there the scalable face drawn
// after it, and where that is missing too, Tahoma, of the same family.
Gdi<HFONT> LayoutFont(UINT dpi, bool bold) {
    const std::wstring faces[] = {Wide(kFontFace), L"Microsoft Sans Serif", L"Tahoma"};
    Gdi<HFONT> first;
    for (const std::wstring& face : faces) {
        Gdi<HFONT> font(CreateFontW(-Scaled(kFontPixels, dpi), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL,
                                    FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                                    face.c_str()));
        HDC dc = GetDC(nullptr);
        const HGDIOBJ old = SelectObject(dc, font.get());
        wchar_t chosen[LF_FACESIZE] = {};
        GetTextFaceW(dc, LF_FACESIZE, chosen);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, old);
        ReleaseDC(nullptr, dc);
        // A line of the layout's font fills the text's height, give or take a pixel.
        if (face == chosen && metrics.tmHeight >= Scaled(kTextHeight, dpi) - 1) return font;
        if (!first) first = std::move(font);
    }
    return first;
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

HWND CreateControl(HWND parent, const ControlSpec& spec, int id) {
    const wchar_t* kind = L"STATIC";
    DWORD style = WS_CHILD;
    switch (spec.kind) {
        case Kind::Frame:
            return nullptr;
        case Kind::Text:
            style |= SS_LEFT | SS_NOPREFIX | (spec.initially ? WS_VISIBLE : 0);
            break;
        case Kind::Button:
            kind = L"BUTTON";
            style |= BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE | (spec.initially ? 0 : WS_DISABLED);
            break;
        case Kind::CheckBox:
            kind = L"BUTTON";
            style |= BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE | (spec.initially ? 0 : WS_DISABLED);
            break;
    }
    HWND control = CreateWindowExW(0, kind, Wide(spec.text).c_str(), style, 0, 0, 0, 0, parent,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                   GetModuleHandleW(nullptr), nullptr);
    if (!spec.accessibleName.empty()) SetAccessibleName(control, Wide(spec.accessibleName));
    return control;
}

void DrawFrame(HDC dc, RECT rect, UINT dpi) {
    for (int line = 0; line < Scaled(1, dpi); ++line) {
        DrawEdge(dc, &rect, BDR_SUNKENOUTER, BF_RECT);
        InflateRect(&rect, -1, -1);
    }
}

}  // namespace quintel
