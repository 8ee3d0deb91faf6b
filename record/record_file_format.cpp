// SPDX-License-Identifier: MIT
// Finding the record's text in the settings file's lines, and setting the record's line.
#include "record_file_format.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "decimal.h"
#include "record_error.h"
#include "record_number.h"
#include "record_store.h"

namespace quintel {

namespace {

// A line ends at LF, CRLF or a lone CR, as the settings file's writers on each system end it.
constexpr std::string_view kLineEnds = "\r\n";

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// The line end that starts at place end of text; empty at the text's end.
std::string_view LineEndAt(std::string_view text, std::size_t end) {
    if (end >= text.size()) return text.substr(text.size());
    return text.substr(end, text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
}

// A view into text, also when empty, so that its place in the file is known.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlank = " \t";
    const std::size_t first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return text.substr(0, 0);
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

enum class Encoding { kUtf8, kUtf16Le, kUtf16Be };

struct DecodedFile {
    Encoding encoding;
    std::size_t bomSize;
    std::string text;  // UTF-8, without the byte order mark
};

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF", kUtf16LeBom = "\xFF\xFE",
                           kUtf16BeBom = "\xFE\xFF";

unsigned Byte(std::string_view bytes, std::size_t i) {
    return static_cast<unsigned char>(bytes[i]);
}

// The length of the UTF-8 sequence at bytes[i] when it is a character other than zero, else 0.
std::size_t Utf8Length(std::string_view bytes, std::size_t i) {
    const unsigned lead = Byte(bytes, i);
    if (lead < 0x80) return lead == 0 ? 0 : 1;
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC2 || lead > 0xF4 || i + length > bytes.size()) return 0;
    char32_t code = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((Byte(bytes, i + k) & 0xC0) != 0x80) return 0;
        code = code << 6 | (Byte(bytes, i + k) & 0x3F);
    }
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < kShortest[length] || code > 0x10FFFF || surrogate ? 0 : length;
}

void AppendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
        return;
    }
    const int tail = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    text += static_cast<char>(((0xFF00 >> (tail + 1)) & 0xFF) | (code >> 6 * tail));
    for (int k = tail - 1; k >= 0; --k) text += static_cast<char>(0x80 | ((code >> 6 * k) & 0x3F));
}

std::optional<std::string> FromUtf16(std::string_view bytes, bool bigEndian) {
    if (bytes.size() % 2 != 0) return std::nullopt;
    const auto unit = [&](std::size_t i) -> char32_t {
        return bigEndian ? Byte(bytes, 2 * i) << 8 | Byte(bytes, 2 * i + 1)
                         : Byte(bytes, 2 * i + 1) << 8 | Byte(bytes, 2 * i);
    };
    std::string text;
    for (std::size_t i = 0; i < bytes.size() / 2; ++i) {
        char32_t code = unit(i);
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < bytes.size() / 2 && unit(i + 1) >= 0xDC00 &&
            unit(i + 1) <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10 | (unit(++i) - 0xDC00));
        } else if (code == 0 || (code >= 0xD800 && code <= 0xDFFF)) {
            return std::nullopt;
        }
        AppendUtf8(text, code);
    }
    return text;
}

// The file as UTF-8 text. Of a head, only the complete lines: the last one may be cut anywhere,
// also inside a character.
std::optional<DecodedFile> Decoded(std::string_view head, bool whole) {
    DecodedFile file{Encoding::kUtf8, 0, {}};
    if (head.starts_with(kUtf8Bom)) {
        file.bomSize = kUtf8Bom.size();
    } else if (head.starts_with(kUtf16LeBom) || head.starts_with(kUtf16BeBom)) {
        file.encoding = head.starts_with(kUtf16LeBom) ? Encoding::kUtf16Le : Encoding::kUtf16Be;
        file.bomSize = 2;
    }
    std::string_view body = head.substr(file.bomSize);
    const std::size_t unitSize = file.encoding == Encoding::kUtf8 ? 1 : 2;
    if (!whole) {
        const std::size_t at = file.encoding == Encoding::kUtf16Be ? 1 : 0;  // the unit's low byte
        std::size_t end = body.size() / unitSize;
        while (end > 0 && (!IsLineEnd(body[(end - 1) * unitSize + at]) ||
                           (unitSize == 2 && body[(end - 1) * unitSize + 1 - at] != '\0'))) {
            --end;
        }
        body = body.substr(0, end * unitSize);
    }
    if (unitSize == 2) {
        std::optional<std::string> text = FromUtf16(body, file.encoding == Encoding::kUtf16Be);
        if (!text) return std::nullopt;
        file.text = std::move(*text);
        return file;
    }
    for (std::size_t i = 0; i < body.size();) {
        const std::size_t length = Utf8Length(body, i);
        if (length == 0) return std::nullopt;
        i += length;
    }
    file.text = body;
    return file;
}

// Where a place in the decoded text lies in the file's bytes.
std::size_t ByteOffset(const DecodedFile& file, std::size_t place) {
    if (file.encoding == Encoding::kUtf8) return file.bomSize + place;
    std::size_t units = 0;
    for (std::size_t i = 0; i < place; ++i) {
        const unsigned byte = Byte(file.text, i);
        units += (byte & 0xC0) == 0x80 ? 0 : byte >= 0xF0 ? 2 : 1;  // a pair beyond 16 bits
    }
    return file.bomSize + 2 * units;
}

// ASCII text in the file's encoding.
std::string Encoded(const DecodedFile& file, std::string_view ascii) {
    std::string bytes;
    for (const char c : ascii) {
        if (file.encoding == Encoding::kUtf16Be) bytes += '\0';
        bytes += c;
        if (file.encoding == Encoding::kUtf16Le) bytes += '\0';
    }
    return bytes;
}

// As the registry matches value names: without regard to case. The name is ASCII, and so is
// the folding, whatever the locale.
bool IsValueName(std::string_view key) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return std::equal(key.begin(), key.end(), std::begin(kRecordValueName),
                      std::end(kRecordValueName) - 1,
                      [&](char a, char b) { return lower(a) == lower(b); });
}

// What the file's lines hold for the record: the first value, and where a missing one goes.
struct RecordLines {
    std::optional<std::string_view> value;         // raw, a view into the text
    std::size_t general = std::string_view::npos;  // just after the [General] line
    std::string_view lineEnd = "\n";               // the file's own: its first
};

// Line by line, so that a stray quote or a trailing backslash on one line, or text before the
// first section, leaves the other lines as they are.
RecordLines FindRecord(std::string_view text) {
    RecordLines found;
    if (const std::size_t first = text.find_first_of(kLineEnds); first != std::string_view::npos) {
        found.lineEnd = LineEndAt(text, first);
    }
    bool general = true;  // keys before the first section belong to [General]
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find_first_of(kLineEnds, at), text.size());
        const std::string_view line = Trimmed(text.substr(at, end - at));
        at = end + LineEndAt(text, end).size();
        if (line.starts_with('[')) {
            general = line == "[General]";
            if (general && found.general == std::string_view::npos) found.general = at;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (general && !line.starts_with(';') && equals != std::string_view::npos &&
            IsValueName(Trimmed(line.substr(0, equals)))) {
            found.value = Trimmed(line.substr(equals + 1));
            return found;
        }
    }
    return found;
}

// Where in a value the record's number stands, written plainly after spaces and quotes: its
// sign and digits, to be replaced by another record's. None for a value in which that would not
// read as the new record, or not plainly: escapes, other text before or at the number, no digits.
std::optional<std::pair<std::size_t, std::size_t>> NumberIn(std::string_view raw,
                                                            std::string_view number) {
    const std::size_t first = raw.find_first_not_of(" \"");
    if (first == std::string_view::npos) return std::nullopt;
    std::size_t end = first + (raw[first] == '+' || raw[first] == '-' ? 1 : 0);
    const std::size_t digits = end;
    while (end < raw.size() && raw[end] >= '0' && raw[end] <= '9') ++end;
    // Text that follows the number at once ("1,000", "12abc") would read as part of it to the
    // player: only a number that ends at a space or a quote, or the value's end, is replaced.
    if (end == digits || (end < raw.size() && raw[end] != ' ' && raw[end] != '"')) {
        return std::nullopt;
    }
    // Past a quote, what follows may still read as digits ("12"34 is 1234): then the value
    // goes whole.
    const std::string replaced =
        std::string(raw.substr(0, first)) + std::string(number) + std::string(raw.substr(end));
    if (DecimalText(RecordFromText(Unescaped(replaced))) != number) return std::nullopt;
    return std::pair(first, end);
}

}  // namespace

std::string RecordTextInFile(std::string_view head, bool whole) {
    const std::optional<DecodedFile> file = Decoded(head, whole);
    if (!file) throw RecordError(kStoreDamaged);
    const RecordLines lines = FindRecord(file->text);
    if (lines.value) return Unescaped(*lines.value);
    if (!whole) throw RecordError(kStoreTooLarge);
    return {};
}

std::optional<std::string> RecordFileRewritten(std::string_view head, bool whole,
                                               std::int32_t record) {
    const std::optional<DecodedFile> file = Decoded(head, whole);
    if (!file) return std::nullopt;
    const std::string_view text = file->text;
    const RecordLines lines = FindRecord(text);
    std::string rewritten(head);
    const std::string number = DecimalText(record);
    if (lines.value) {
        std::size_t first = lines.value->data() - text.data();
        std::size_t last = first + lines.value->size();
        if (const auto span = NumberIn(*lines.value, number)) {
            last = first + span->second;
            first += span->first;
        }
        const std::size_t from = ByteOffset(*file, first);
        return rewritten.replace(from, ByteOffset(*file, last) - from, Encoded(*file, number));
    }
    if (!whole) return std::nullopt;
    std::string added = kRecordValueName + ('=' + number) + std::string(lines.lineEnd);
    std::size_t at = lines.general;
    if (at == std::string_view::npos) {
        added = "[General]" + std::string(lines.lineEnd) + added;
        at = text.size();
    }
    if (at == text.size() && !text.empty() && !IsLineEnd(text.back())) {
        added = std::string(lines.lineEnd) + added;
    }
    return rewritten.insert(ByteOffset(*file, at), Encoded(*file, added));
}

}  // namespace quintel
