// SPDX-License-Identifier: MIT
// The layout's font, found by the fit, and the measuring of texts in it.
#include "fonts.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "dpi.h"
#include "wide_text.h"

namespace quintel {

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

int TextWidth(HFONT font, std::wstring_view text) {
    HDC dc = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return size.cx;
}

}  // namespace quintel
