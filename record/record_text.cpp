// SPDX-License-Identifier: MIT
// Reading a record from its stored text, and that text from the settings file's lines.
#include "record_text.h"

#include <algorithm>
#include <limits>

#include "decimal.h"
#include "record_store.h"

namespace quintel {

namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlank = " \t\r";
    const std::size_t first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

int DigitValue(char c, int base) {
    const int value = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : base;
    return value < base ? value : -1;
}

// A settings file's value as text: quotes removed and escapes resolved as the file's writers
// make them; a comma is text like any other character. The text ends at a zero character.
std::string Unescaped(std::string_view raw) {
    constexpr std::string_view kString = "@String(";  // text that holds a zero character
    if (raw.starts_with(kString) && raw.ends_with(')')) {
        raw = raw.substr(kString.size(), raw.size() - kString.size() - 1);
    } else if (raw.starts_with("@@")) {
        raw.remove_prefix(1);
    } else if (raw == "@Invalid()" || raw == "@ByteArray()") {
        return {};
    } else if (raw.starts_with('@')) {
        throw RecordError(kInvalidDataType);
    }

    constexpr std::string_view kEscapes = "a\ab\bf\fn\nr\rt\tv\v\"\"''\\\\??";
    std::string text;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '"') continue;
        if (raw[i] != '\\' || i + 1 == raw.size()) {
            text += raw[i];
            continue;
        }
        const char escaped = raw[++i];
        const int base = escaped == 'x' ? 16 : DigitValue(escaped, 8) >= 0 ? 8 : 0;
        if (base == 0) {
            const std::size_t at = kEscapes.find(escaped);
            if (at != std::string_view::npos && at % 2 == 0) text += kEscapes[at + 1];
            continue;
        }
        if (base == 16) ++i;
        unsigned code = 0;
        for (; i < raw.size() && DigitValue(raw[i], base) >= 0 && code < 0x110000; ++i) {
            code = code * base + DigitValue(raw[i], base);
        }
        --i;
        if (code == 0) break;
        text += code < 0x80 ? static_cast<char>(code) : '?';  // no digit, whatever it is
    }
    return text;
}

}  // namespace

std::int32_t RecordFromText(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos) return 0;
    const bool negative = text[i] == '-';
    if (negative || text[i] == '+') ++i;
    // The magnitude stops growing just past the 32-bit range, so long runs of digits clamp to
    // the nearest bound instead of wrapping.
    constexpr std::int64_t kCap = std::int64_t{1} << 31;
    std::int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = std::min(magnitude * 10 + (text[i] - '0'), kCap);
    }
    using Limits = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(negative ? -magnitude : magnitude, Limits::min(), Limits::max()));
}

// Line by line, so that a stray quote or a trailing backslash on one line, or text before the
// first section, leaves the other lines as they are.
std::string RecordTextInFile(std::string_view head, bool whole) {
    bool general = true;  // keys before the first section belong to [General]
    while (!head.empty()) {
        const std::size_t end = head.find('\n');
        if (end == std::string_view::npos && !whole) break;  // cut off at the head's end
        const std::string_view line = Trimmed(head.substr(0, end));
        head.remove_prefix(end == std::string_view::npos ? head.size() : end + 1);
        if (line.starts_with('[')) {
            general = line == "[General]";
            continue;
        }
        const std::size_t equals = line.find('=');
        if (general && !line.starts_with(';') && equals != std::string_view::npos &&
            Trimmed(line.substr(0, equals)) == kRecordValueName) {
            return Unescaped(Trimmed(line.substr(equals + 1)));
        }
    }
    if (!whole) throw RecordError(kFailedToGetData);
    return {};
}

std::string RecordFileText(std::int32_t record) {
    return std::string("[General]\n") + kRecordValueName + '=' + DecimalText(record) + '\n';
}

}  // namespace quintel
