// SPDX-License-Identifier: MIT
// The texts' places as the layout leaves them, and the search for a face and size that fits.
#include "text_fit.h"

#include <algorithm>
#include <cstdint>

#include "decimal.h"
#include "pay_table.h"

namespace quintel {

namespace {

// Credits as long as this are measured: six digits lie far beyond what a run reaches.
constexpr std::int32_t kWidestCredit = 999999;

bool IsNotice(ControlId id) {
    return std::find(kNoticeControls.begin(), kNoticeControls.end(), id) != kNoticeControls.end();
}

bool Contains(const Bounds& outer, int x, int y) {
    return x >= outer.left && x < outer.left + outer.width && y >= outer.top &&
           y < outer.top + outer.height;
}

// The place of a text in the layout's pixels: the left and right edge it must keep within, and
// its own line.
struct Room {
    int left;
    int right;  // the first column it must leave free
    int top;
    int bottom;
    int ownLeft;  // the text's left edge, where it is drawn from
};

Room RoomOf(ControlId id, int onePixel, const ScaleLength& scale) {
    const Bounds& own = Described(id).bounds;
    // The window, or the inside of the frame the text stands in.
    int left = 0;
    int right = scale(kClientWidth);
    int top = 0;
    int bottom = scale(kClientHeight);
    for (const ControlDescription& frame : kControls) {
        if (frame.kind != Kind::Frame || !Contains(frame.bounds, own.left, own.top)) continue;
        left = scale(frame.bounds.left) + onePixel;
        top = scale(frame.bounds.top) + onePixel;
        right = scale(frame.bounds.left + frame.bounds.width) - onePixel;
        bottom = scale(frame.bounds.top + frame.bounds.height) - onePixel;
    }
    const int ownTop = scale(own.top);
    top = std::max(top, ownTop);
    bottom = std::min(bottom, ownTop + scale(own.height));
    // Up to the first control to its right in its line, a pixel apart.
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const auto other = static_cast<ControlId>(i);
        const Bounds& b = kControls[i].bounds;
        if (other == id || (IsNotice(id) && IsNotice(other))) continue;
        if (kControls[i].kind == Kind::Frame && Contains(b, own.left, own.top)) continue;
        const bool sameLine = b.top < own.top + own.height && own.top < b.top + b.height;
        if (!sameLine || b.left + b.width <= own.left) continue;
        right = std::min(right, scale(std::max(b.left, own.left)) - onePixel);
    }
    return {left, right, top, bottom, scale(own.left)};
}

bool Inside(const TextExtent& ink, const Room& room, int ownTop) {
    return room.ownLeft + ink.left >= room.left && room.ownLeft + ink.right <= room.right &&
           ownTop + ink.top >= room.top && ownTop + ink.bottom <= room.bottom;
}

// The texts, those with the least room to spare beside their caption in the layout's own face
// first: a face or size in which they do not fit is then mostly found out at its first measure,
// not after most of the others.
const std::vector<ControlId>& TextsByRoom() {
    static const std::vector<ControlId> texts = [] {
        std::vector<ControlId> sorted;
        for (std::size_t i = 0; i < kControlCount; ++i) {
            if (kControls[i].kind == Kind::Text) sorted.push_back(static_cast<ControlId>(i));
        }
        const auto spare = [](ControlId id) {
            const Bounds& own = Described(id).bounds;
            return RoomOf(id, 1, [](int pixels) { return pixels; }).right - own.left - own.width;
        };
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&](ControlId a, ControlId b) { return spare(a) < spare(b); });
        return sorted;
    }();
    return texts;
}

}  // namespace

std::vector<std::string> CaptionsOf(ControlId text) {
    std::vector<std::string> captions{std::string(Described(text).text)};
    if (text == ControlId::Label2 || text == ControlId::Label10) {
        captions.push_back(DecimalText(kWidestCredit));
    }
    for (const Payout& payout : kPayTable) {
        if (text == ControlId::Label4) captions.emplace_back(payout.text);
        if (text == ControlId::Label6) captions.push_back(DecimalText(payout.win));
    }
    return captions;
}

std::string DrawnCaption(std::string_view caption) {
    std::string text(caption);
    std::erase(text, '&');
    return text;
}

bool TextsFit(const MeasureText& measure, const ScaleLength& scale, int buttonMargin) {
    const int onePixel = std::max(1, scale(1));
    for (const ControlId id : TextsByRoom()) {
        const Room room = RoomOf(id, onePixel, scale);
        for (const std::string& caption : CaptionsOf(id)) {
            if (!Inside(measure(caption), room, scale(Described(id).bounds.top))) return false;
        }
    }
    for (const ControlDescription& entry : kControls) {
        if (entry.kind != Kind::Button) continue;
        const TextExtent ink = measure(DrawnCaption(entry.text));
        if (ink.right - ink.left + 2 * buttonMargin > scale(entry.bounds.width) ||
            ink.bottom - ink.top + buttonMargin > scale(entry.bounds.height)) {
            return false;
        }
    }
    return true;
}

FittedFont FitFont(int faces, const MeasureIn& measureIn, const ScaleLength& scale,
                   int buttonMargin) {
    const int largest = scale(kFontPixels);
    const int smallest = scale(kSmallestFontPixels);
    int last = 0;
    for (int face = 0; face < faces; ++face) {
        if (!measureIn(face, largest)) continue;
        last = face;
        for (int pixels = largest; pixels >= smallest; --pixels) {
            if (TextsFit(measureIn(face, pixels), scale, buttonMargin)) return {face, pixels, true};
        }
    }
    return {last, smallest, false};
}

}  // namespace quintel
