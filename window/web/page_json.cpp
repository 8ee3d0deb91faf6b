// SPDX-License-Identifier: MIT
// A page beside the game in JSON, for the page's script.
#include "page_json.h"

#include <emscripten.h>

namespace quintel {

namespace {

// clang-format off
EM_JS(int, quintel_text_width, (const char* text, bool bold), {
    return Module.page.textWidth(UTF8ToString(text), bold);
});
// clang-format on

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            // Only bytes 0 to 31 reach here, so the high digit is 0 or 1.
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += c;
        }
    }
    return out + '"';
}

std::string Bool(bool value) { return value ? "true" : "false"; }

template <typename T, typename Each>
std::string List(const std::vector<T>& items, Each each) {
    std::string out = "[";
    // Joins each item's JSON with commas: two items give "[a,b]", none give "[]".
    for (std::size_t i = 0; i < items.size(); ++i) out += (i == 0 ? "" : ",") + each(items[i]);
    return out + ']';
}

std::string Kind(BlockKind kind) {
    switch (kind) {
        case BlockKind::Heading:
            return "\"heading\"";
        case BlockKind::Line:
            return "\"line\"";
        case BlockKind::Paragraphs:
            return "\"paragraphs\"";
        case BlockKind::Table:
            return "\"table\"";
    }
    // Reached only by a value outside the enum's four kinds, which is then written as a line.
    return "\"line\"";
}

std::string Table(const PageTable& table) {
    const auto column = [](const PageColumn& c) {
        return "{\"width\":" + std::to_string(c.width) +
               ",\"right\":" + Bool(c.align == Align::Right) + '}';
    };
    const auto row = [](const PageRow& r) {
        return "{\"cells\":" + List(r.cells, Quoted) + ",\"line\":" + Quoted(r.line) +
               ",\"marked\":" + Bool(r.marked) + ",\"description\":" + Quoted(r.description) + '}';
    };
    return "{\"columns\":" + List(table.columns, column) + ",\"gap\":" + std::to_string(table.gap) +
           ",\"inset\":" + std::to_string(table.inset) +
           ",\"rowHeight\":" + std::to_string(table.rowHeight) +
           ",\"rowGap\":" + std::to_string(table.rowGap) + ",\"headed\":" + Bool(table.headed) +
           ",\"rows\":" + List(table.rows, row) + ",\"room\":" + std::to_string(table.room) + '}';
}

}  // namespace

const PageMeasure& BrowserMeasure() {
    // Built once on first use; each width is asked of the page's script at the time of the call,
    // and layout pixels pass through unchanged.
    static const PageMeasure measure{
        [](const std::string& text, bool bold) { return quintel_text_width(text.c_str(), bold); },
        [](int layoutPixels) { return layoutPixels; }};
    return measure;
}

std::string PageJson(const Page& page) {
    const auto block = [](const PageBlock& b) {
        return "{\"kind\":" + Kind(b.kind) + ",\"gap\":" + std::to_string(b.gap) +
               ",\"text\":" + Quoted(b.text) + ",\"bold\":" + Bool(b.bold) +
               ",\"announced\":" + Bool(b.announced) +
               ",\"table\":" + (b.kind == BlockKind::Table ? Table(b.table) : "null") + '}';
    };
    return "{\"title\":" + Quoted(page.title) + ",\"close\":" + Quoted(page.close) +
           ",\"margin\":" + std::to_string(page.margin) +
           ",\"width\":" + std::to_string(page.width) + ",\"wrap\":" + std::to_string(page.wrap) +
           ",\"step\":" + std::to_string(page.step) + ",\"blocks\":" + List(page.blocks, block) +
           '}';
}

}  // namespace quintel
