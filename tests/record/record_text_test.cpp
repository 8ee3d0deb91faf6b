// SPDX-License-Identifier: MIT
// Stored texts and the records they read as, the record's text in a settings file, and the
// file with the record set.
#include "record_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "record_store.h"

namespace quintel {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;

// One stored text, the record RecordFromText must read it as, and a name that PrintTo and the
// instantiation's name lambda use in place of the raw bytes, which may hold zeros or non-ASCII.
struct TextCase {
    const char* name;
    std::string_view text;
    std::int32_t record;
    friend void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }
};

class RecordFromTextTest : public ::testing::TestWithParam<TextCase> {};

// The message quotes the text so that leading or trailing spaces show when a case fails.
TEST_P(RecordFromTextTest, ReadsAs) {
    EXPECT_EQ(RecordFromText(GetParam().text), GetParam().record) << '"' << GetParam().text << '"';
}

// kMin is written as -kMax - 1 because the literal 2147483648 does not fit an int, so -2147483648
// would negate a wider type rather than name the smallest int32.
constexpr std::int32_t kMax = 2147483647;
constexpr std::int32_t kMin = -kMax - 1;

// Reading takes an optional sign, then digits, and stops at the first other byte, clamping to kMax
// or kMin. For example, "1 000" reads as 1 and "1e3" as 1, "-12abc" keeps its sign as -12, and
// "2147483648" clamps to kMax. Only spaces are skipped in front, so "\t5" reads as 0. The
// zero-byte cases split the literal after "\0" so that the following digits are not taken into an
// octal escape. The sv suffix keeps the embedded zero inside the view's length, so "12\0" "34"
// tests that reading stops at it and gives 12.
INSTANTIATE_TEST_SUITE_P(
    Texts, RecordFromTextTest,
    ::testing::Values(
        TextCase{"Empty", "", 0}, TextCase{"Zero", "0", 0}, TextCase{"Record", "2500", 2500},
        TextCase{"Negative", "-150", -150}, TextCase{"PlusSign", "+42", 42},
        TextCase{"LeadingZeros", "007", 7}, TextCase{"LeadingSpaces", "   300", 300},
        TextCase{"SpacesOnly", "   ", 0}, TextCase{"TrailingSpace", "300 ", 300},
        TextCase{"SpaceInside", "1 000", 1}, TextCase{"SpaceAfterSign", "- 5", 0},
        TextCase{"TabIsNoSpace", "\t5", 0}, TextCase{"DigitsThenLetters", "12abc", 12},
        TextCase{"SignKeptBeforeLetters", "-12abc", -12}, TextCase{"LettersOnly", "abc", 0},
        TextCase{"LoneMinus", "-", 0}, TextCase{"LonePlus", "+", 0},
        TextCase{"SecondSign", "--5", 0}, TextCase{"MixedSigns", "+-5", 0},
        TextCase{"Fraction", "1.5", 1}, TextCase{"Exponent", "1e3", 1},
        TextCase{"HexPrefix", "0x1A", 0}, TextCase{"HexUpper", "0X1A", 0},
        TextCase{"DollarHex", "$1A", 0}, TextCase{"XHex", "x1A", 0},
        TextCase{"FullWidthDigits", "\xEF\xBC\x91\xEF\xBC\x92", 0},
        TextCase{"EndsAtZeroCharacter",
                 "12\0"
                 "34"sv,
                 12},
        TextCase{"ZeroCharacterFirst",
                 "\0"
                 "5"sv,
                 0},
        TextCase{"Largest", "2147483647", kMax}, TextCase{"JustAboveLargest", "2147483648", kMax},
        TextCase{"Smallest", "-2147483648", kMin},
        TextCase{"JustBelowSmallest", "-2147483649", kMin},
        TextCase{"ManyDigits", "99999999999999999999999", kMax},
        TextCase{"ManyDigitsNegative", "-99999999999999999999999", kMin},
        TextCase{"ManyZerosThenDigits", "0000000000000000000042", 42}),
    [](const auto& info) { return std::string(info.param.name); });

// A settings file's contents, whether they are the whole file or only its head, and either the
// value text found or the message of the RecordError raised.
struct FileCase {
    const char* name;
    std::string_view contents;
    bool whole;  // else only the file's head
    const char* text;
    const char* error;  // "" for none
    friend void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }
};

class RecordTextInFileTest : public ::testing::TestWithParam<FileCase> {};

// When RecordTextInFile throws, text stays empty, so each error case also expects "" as its text
// and both fields are checked in every case.
TEST_P(RecordTextInFileTest, FindsTheValue) {
    std::string text, error;
    try {
        text = RecordTextInFile(GetParam().contents, GetParam().whole);
    } catch (const RecordError& raised) {
        error = raised.what();
    }
    EXPECT_EQ(error, GetParam().error);
    EXPECT_EQ(text, GetParam().text);
}

// Named for the whole flag so that each row of the tables says which way the file is read.
constexpr bool kWhole = true, kHead = false;

// Only a key matching the name in any case, before any section or under [General], counts, and the
// first match wins. In a head, a value on a last line without a line end may have been cut off, so
// it is refused with kFailedToGetData, as in "HeadCutAfterALoneCarriageReturn". A value whose line
// is ended reads, even when bytes after it stop inside a character. Escapes are undone before the
// text is returned, so "@@12" gives "@12". @Invalid() and an empty @ByteArray() give no text,
// while other @ kinds raise kInvalidDataType.
INSTANTIATE_TEST_SUITE_P(
    Files, RecordTextInFileTest,
    ::testing::Values(
        FileCase{"AsWritten", "[General]\nQuintel=2500\n", kWhole, "2500", ""},
        FileCase{"Empty", "", kWhole, "", ""},
        FileCase{"OtherKeysOnly", "[General]\nOther=5\n", kWhole, "", ""},
        FileCase{"BeforeAnySection", "Quintel=2500\n", kWhole, "2500", ""},
        FileCase{"InAnotherSection", "[Other]\nQuintel=2500\n", kWhole, "", ""},
        FileCase{"FirstOfTwoSections", "[General]\nQuintel=7\n[Other]\nQuintel=9\n", kWhole, "7",
                 ""},
        FileCase{"WindowsLineEnds", "[General]\r\nQuintel=2500\r\n", kWhole, "2500", ""},
        FileCase{"NoLastLineEnd", "[General]\nQuintel=2500", kWhole, "2500", ""},
        FileCase{"LoneCarriageReturns", "[General]\rQuintel=5000\r[Sound]\rvolume=3\r", kWhole,
                 "5000", ""},
        FileCase{"LoneCarriageReturnsAfterTheSection", "[Sound]\rvolume=3\rQuintel=5000\r", kWhole,
                 "", ""},
        FileCase{"MixedLineEnds", "x=1\r\ny=2\rQuintel=5000\nz=3\r", kWhole, "5000", ""},
        FileCase{"HeadEndingAtALoneCarriageReturn", "[General]\rQuintel=5\rk0=0\rk1=", kHead, "5",
                 ""},
        FileCase{"HeadCutAfterALoneCarriageReturn", "[General]\rk0=0\rQuintel=5", kHead, "",
                 kFailedToGetData},
        FileCase{"SpacesAroundEquals", "Quintel = 2500 \n", kWhole, "2500", ""},
        FileCase{"CommentedOut", ";Quintel=1\nQuintel=2\n", kWhole, "2", ""},
        FileCase{"QuotedSpaces", "Quintel=\"  300\"\n", kWhole, "  300", ""},
        FileCase{"Comma", "Quintel=1,000\n", kWhole, "1,000", ""},
        FileCase{"QuotedComma", "Quintel=\"1,000\"\n", kWhole, "1,000", ""},
        FileCase{"StrayQuoteOnTheLineBefore", "[General]\nOther=\"abc\nQuintel=5000\n", kWhole,
                 "5000", ""},
        FileCase{"TrailingBackslashOnTheLineBefore", "[General]\nOther=abc\\\nQuintel=5000\n",
                 kWhole, "5000", ""},
        FileCase{"TextBeforeTheSection", "edited by hand\n[General]\nQuintel=5000\n", kWhole,
                 "5000", ""},
        FileCase{"EndsAtAnEscapedZero", "Quintel=12\\0\\x33\\x34\n", kWhole, "12", ""},
        FileCase{"EscapedDigits", "Quintel=\\x31\\62\n", kWhole, "12", ""},
        FileCase{"StringWithAZero", "Quintel=@String(12\\0\\x33\\x34)\n", kWhole, "12", ""},
        FileCase{"EscapedAt", "Quintel=@@12\n", kWhole, "@12", ""},
        FileCase{"NoValue", "Quintel=@Invalid()\n", kWhole, "", ""},
        FileCase{"EmptyByteArray", "Quintel=@ByteArray()\n", kWhole, "", ""},
        FileCase{"ByteArray", "Quintel=@ByteArray(12)\n", kWhole, "", kInvalidDataType},
        FileCase{"SerialisedNumber", "Quintel=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n", kWhole, "",
                 kInvalidDataType},
        FileCase{"Point", "Quintel=@Point(1 2)\n", kWhole, "", kInvalidDataType},
        FileCase{"HeadHoldingTheValue", "[General]\nQuintel=5\nk0=0\nk1=", kHead, "5", ""},
        FileCase{"HeadWithoutTheValue", "[General]\nk0=0\nQuintel=5", kHead, "", kFailedToGetData},
        FileCase{"ValueCutOffAtTheHeadsEnd", "[General]\nQuintel=12", kHead, "", kFailedToGetData},
        FileCase{"NameInAnyCase", "[General]\nqUINTEL=7\n", kWhole, "7", ""},
        FileCase{"NameOfAnotherLength", "[General]\nQuintels=7\nQuinte=8\n", kWhole, "", ""},
        FileCase{"Utf16HeadCutInsideACharacter",
                 "\xFF\xFEQ\0u\0i\0n\0t\0e\0l\0=\0\x35\0\n\0\x3D\xD8"sv, kHead, "5", ""},
        FileCase{"Utf16HeadWithoutALineEnd", "\xFF\xFEQ\0u\0i\0n\0t\0e\0l\0=\0\x35\0"sv, kHead, "",
                 kFailedToGetData}),
    [](const auto& info) { return std::string(info.param.name); });

// Text as a file holds it in UTF-16 with its byte order mark, as the compiler encodes it.
std::string Utf16(std::u16string_view text, bool bigEndian) {
    // Each UTF-16 code unit of the byte order mark and the text becomes two bytes, with the high
    // byte first only for big-endian. For example, 'Q' (0x0051) becomes "Q\0" little-endian and
    // "\0Q" big-endian. A character above U+FFFF is already two surrogate units in the u""
    // literal, and each is written in turn.
    std::string bytes;
    for (const char16_t c : u"\uFEFF"s + std::u16string(text)) {
        const char high = char(c >> 8), low = char(c & 0xFF);
        bytes.append({bigEndian ? high : low, bigEndian ? low : high});
    }
    return bytes;
}
std::string Utf16Le(std::u16string_view text) { return Utf16(text, false); }
std::string Utf16Be(std::u16string_view text) { return Utf16(text, true); }

// before is a std::string rather than a view because Utf16Le and Utf16Be build it at run time.
// after holds the whole expected file.
struct RewriteCase {
    const char* name;
    std::string before;
    bool whole;
    std::int32_t record;
    std::optional<std::string> after;  // none: the file is left alone
    friend void PrintTo(const RewriteCase& c, std::ostream* out) { *out << c.name; }
};

class RecordFileRewrittenTest : public ::testing::TestWithParam<RewriteCase> {};

// The optional is compared as a whole, so a case expecting nullopt fails if any rewrite is
// returned, and a rewritten file must match byte for byte.
TEST_P(RecordFileRewrittenTest, ChangesOnlyTheRecordsLine) {
    EXPECT_EQ(RecordFileRewritten(GetParam().before, GetParam().whole, GetParam().record),
              GetParam().after);
}

// Cases join kBom with a std::string, because adding two character arrays would be pointer
// arithmetic, not concatenation.
constexpr char kBom[] = "\xEF\xBB\xBF";

// Only the value after the first matching key changes, keeping the spaces and line ends around it,
// and a quoted or foreign value becomes plain digits. Without a value under [General], the line is
// inserted right after that header, or a [General] section is appended using the file's own line
// end. For example, "[Sound]\rvolume=3" first gets the missing "\r", then
// "[General]\rQuintel=6000\r". An empty file gets "\n" ends. A zero byte, bytes that are not
// UTF-8, odd-length UTF-16, a lone surrogate, or a head whose value line is unended leave the file
// alone. "ZeroByte" uses the s suffix so the "\0" stays in the string.
INSTANTIATE_TEST_SUITE_P(
    Files, RecordFileRewrittenTest,
    ::testing::Values(
        RewriteCase{"AsWritten", "[General]\nQuintel=2500\n", kWhole, 6000,
                    "[General]\nQuintel=6000\n"},
        RewriteCase{"OtherLinesKept",
                    "; by hand\n[General]\nColour=blue\nQuintel=2500\nSound=off\n\n[Window]\n"
                    "Quintel=1\nx=\"a b\"\n",
                    kWhole, 6000,
                    "; by hand\n[General]\nColour=blue\nQuintel=6000\nSound=off\n\n[Window]\n"
                    "Quintel=1\nx=\"a b\"\n"},
        RewriteCase{"SpacesAndWindowsLineEnds", "[General]\r\n  Quintel = 2500 \r\nOther=1\r\n",
                    kWhole, -150, "[General]\r\n  Quintel = -150 \r\nOther=1\r\n"},
        RewriteCase{"LoneCarriageReturns", "[General]\rQuintel=5000\r[Sound]\rvolume=3\r", kWhole,
                    6000, "[General]\rQuintel=6000\r[Sound]\rvolume=3\r"},
        RewriteCase{"LoneCarriageReturnsNoSection", "Quintel=5000\rname=Anna\rsound=off\r", kWhole,
                    6000, "Quintel=6000\rname=Anna\rsound=off\r"},
        RewriteCase{"LoneCarriageReturnsWithoutValue", "[Sound]\rvolume=3", kWhole, 6000,
                    "[Sound]\rvolume=3\r[General]\rQuintel=6000\r"},
        RewriteCase{"LoneCarriageReturnsInUtf16", Utf16Be(u"; Grüße\r[General]\rx=ä\r"), kWhole,
                    6000, Utf16Be(u"; Grüße\r[General]\rQuintel=6000\rx=ä\r")},
        RewriteCase{"NameInAnyCase", "quintel=5000\n", kWhole, 6000, "quintel=6000\n"},
        RewriteCase{"FirstOfTwoValues", "Quintel=1\n[General]\nQuintel=2\n", kWhole, 6000,
                    "Quintel=6000\n[General]\nQuintel=2\n"},
        RewriteCase{"QuotedValue", "Quintel=\"  300\"\n", kWhole, 6000, "Quintel=6000\n"},
        RewriteCase{"EmptyValue", "Quintel=\n", kWhole, 6000, "Quintel=6000\n"},
        RewriteCase{"ValueOfAnotherKind", "Quintel=@ByteArray(12)\n", kWhole, 6000,
                    "Quintel=6000\n"},
        RewriteCase{"NoLastLineEnd", "[General]\nQuintel=2500", kWhole, 6000,
                    "[General]\nQuintel=6000"},
        RewriteCase{"Empty", "", kWhole, 6000, "[General]\nQuintel=6000\n"},
        RewriteCase{"NoValueUnderGeneral", "[General]\r\nOther=1\r\n[Window]\r\nx=1\r\n", kWhole,
                    6000, "[General]\r\nQuintel=6000\r\nOther=1\r\n[Window]\r\nx=1\r\n"},
        RewriteCase{"GeneralIsTheLastLine", "x=1\n[General]", kWhole, 6000,
                    "x=1\n[General]\nQuintel=6000\n"},
        RewriteCase{"ValueOnlyInAnotherSection", "[Window]\r\nQuintel=1\r\n", kWhole, 6000,
                    "[Window]\r\nQuintel=1\r\n[General]\r\nQuintel=6000\r\n"},
        RewriteCase{"NoSectionNoLastLineEnd", "; note", kWhole, 6000,
                    "; note\n[General]\nQuintel=6000\n"},
        RewriteCase{"Utf8ByteOrderMark", kBom + std::string("Quintel=5000\n"), kWhole, 6000,
                    kBom + std::string("Quintel=6000\n")},
        RewriteCase{"Utf8ByteOrderMarkOnly", kBom, kWhole, 6000,
                    kBom + std::string("[General]\nQuintel=6000\n")},
        RewriteCase{"Utf16LittleEndian", Utf16Le(u"; Grüße \U0001F0A1\r\nQuintel=5000\r\nx=ä\r\n"),
                    kWhole, 6000, Utf16Le(u"; Grüße \U0001F0A1\r\nQuintel=6000\r\nx=ä\r\n")},
        RewriteCase{"Utf16BigEndianWithoutValue", Utf16Be(u"[General]\nx=\U0001F0A1\n"), kWhole,
                    6000, Utf16Be(u"[General]\nQuintel=6000\nx=\U0001F0A1\n")},
        RewriteCase{"HeadHoldingTheValue", "[General]\nQuintel=5\nk0=0\nk1=", kHead, 6000,
                    "[General]\nQuintel=6000\nk0=0\nk1="},
        RewriteCase{"Utf16HeadCutInsideACharacter", Utf16Be(u"Quintel=5\n") + '\xD8', kHead, 6,
                    Utf16Be(u"Quintel=6\n") + '\xD8'},
        RewriteCase{"HeadWithoutTheValue", "[General]\nk0=0\nQuintel=5", kHead, 6000, std::nullopt},
        RewriteCase{"ZeroByte", "Quintel=5\n\0"s, kWhole, 6000, std::nullopt},
        RewriteCase{"NotUtf8", "; f\xFCr\nQuintel=5\n", kWhole, 6000, std::nullopt},
        RewriteCase{"Utf16OfOddLength", Utf16Le(u"Quintel=5\n") + "\n", kWhole, 6000, std::nullopt},
        RewriteCase{"Utf16LoneSurrogate", Utf16Le(u"Quintel=5\n") + "\x3D\xD8", kWhole, 6000,
                    std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quintel
