// SPDX-License-Identifier: MIT
// The record's text in a settings file, and the file with the record set.
#include "record_file_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "record_error.h"
#include "record_store.h"

namespace quintel {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;

// One settings file and what reading the record from it must give: either the text found or the
// message of the RecordError raised.
struct FileCase {
    const char* name;
    // A string_view, so rows built with the sv suffix keep their zero bytes. The rows also show
    // that lines starting with a semicolon are skipped, and that a stray quote or a trailing
    // backslash does not carry into the next line.
    std::string_view contents;
    // A head is only the file's start, and a line in it counts only when a line end closes it. A
    // head whose closed lines lack the value raises kStoreTooLarge, since the value may lie past
    // the cut.
    bool whole;  // else only the file's head
    const char* text;
    const char* error;  // "" for none
    friend void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }
};

class RecordTextInFileTest : public ::testing::TestWithParam<FileCase> {};

// Catches only RecordError, so any other exception fails the test. Text and error are both
// compared, so a row that raises must also expect empty text.
TEST_P(RecordTextInFileTest, FindsTheValue) {
    std::string text, error;
    try {
        text = RecordTextInFile(GetParam().contents, GetParam().whole);
    } catch (const RecordError& raised) {
        error = raised.what();
    }
    // With no RecordError, error stays empty and must match the row's "".
    EXPECT_EQ(error, GetParam().error);
    EXPECT_EQ(text, GetParam().text);
}

// Names for the whole flag, so each row says whether it holds a whole file or a head.
constexpr bool kWhole = true, kHead = false;

// The rows fix the reading rules: the value counts before any section or under [General], never in
// another section; LF, CR LF and a lone CR all end lines; the name matches in any letter case but
// only at full length; spaces around the equals sign and at the line's end fall away unless
// quoted; escapes are decoded and an escaped zero ends the text; @@ reads as @, @Invalid() and an
// empty @ByteArray() as no value, and other @ forms raise kInvalidDataType; zero bytes or bytes
// that are not UTF-8 raise kStoreDamaged.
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
                 kStoreTooLarge},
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
        FileCase{"ZeroByte", "Quintel=5\n\0\n"sv, kWhole, "", kStoreDamaged},
        FileCase{"BinaryGarbage", "\x89PNG\r\n\x1A\n\xFF\xD8\xFF\xE0"sv, kWhole, "", kStoreDamaged},
        FileCase{"Latin1", "; f\xFCr Hans\nQuintel=5\n", kWhole, "", kStoreDamaged},
        FileCase{"HeadHoldingTheValue", "[General]\nQuintel=5\nk0=0\nk1=", kHead, "5", ""},
        FileCase{"HeadWithoutTheValue", "[General]\nk0=0\nQuintel=5", kHead, "", kStoreTooLarge},
        FileCase{"ValueCutOffAtTheHeadsEnd", "[General]\nQuintel=12", kHead, "", kStoreTooLarge},
        FileCase{"NameInAnyCase", "[General]\nqUINTEL=7\n", kWhole, "7", ""},
        FileCase{"NameOfAnotherLength", "[General]\nQuintels=7\nQuinte=8\n", kWhole, "", ""},
        FileCase{"Utf16HeadCutInsideACharacter",
                 "\xFF\xFEQ\0u\0i\0n\0t\0e\0l\0=\0\x35\0\n\0\x3D\xD8"sv, kHead, "5", ""},
        FileCase{"Utf16HeadWithoutALineEnd", "\xFF\xFEQ\0u\0i\0n\0t\0e\0l\0=\0\x35\0"sv, kHead, "",
                 kStoreTooLarge}),
    [](const auto& info) { return std::string(info.param.name); });

// Text as a file holds it in UTF-16 with its byte order mark, as the compiler encodes it.
std::string Utf16(std::u16string_view text, bool bigEndian) {
    std::string bytes;
    for (const char16_t c : u"\uFEFF"s + std::u16string(text)) {
        // Splits a code unit into its two bytes: U+FEFF gives high FE and low FF, so a
        // little-endian file starts FF FE, as the UTF-16 rows above do.
        const char high = char(c >> 8), low = char(c & 0xFF);
        // Big endian writes the high byte first, so 'Q' becomes 00 51; little endian writes 51 00.
        bytes.append({bigEndian ? high : low, bigEndian ? low : high});
    }
    return bytes;
}
std::string Utf16Le(std::u16string_view text) { return Utf16(text, false); }
std::string Utf16Be(std::u16string_view text) { return Utf16(text, true); }

// One file, the record to write, and the whole file expected back from RecordFileRewritten.
struct RewriteCase {
    const char* name;
    // A std::string, unlike FileCase's contents, because Utf16 builds it at run time and the row
    // must own it.
    std::string before;
    bool whole;
    std::int32_t record;
    // Rows that expect none: a head without the value, a zero byte, bytes that are not UTF-8, and
    // UTF-16 of odd length or ending in a lone surrogate.
    std::optional<std::string> after;  // none: the file is left alone
    friend void PrintTo(const RewriteCase& c, std::ostream* out) { *out << c.name; }
};

class RecordFileRewrittenTest : public ::testing::TestWithParam<RewriteCase> {};

// Compares the whole optional, so a row that expects a file must match every byte, encoding and
// line end included. FirstOfTwoValues shows that the first matching line is rewritten, here the
// one before any section.
TEST_P(RecordFileRewrittenTest, ChangesOnlyTheRecordsLine) {
    EXPECT_EQ(RecordFileRewritten(GetParam().before, GetParam().whole, GetParam().record),
              GetParam().after);
}

// The UTF-8 byte order mark. The rewrite keeps it in front, and a file holding only the mark gains
// the section after it.
constexpr char kBom[] = "\xEF\xBB\xBF";

// The rows fix the rewrite: only the number is replaced where it stands, so spaces, quotes, a
// trailing note and the line ends stay, while a sign and leading zeros go, so +0000100 becomes
// 1000. When the value is no plain number, or what follows would join the new digits, the whole
// value is replaced. Without the value, a Quintel line goes right after the [General] line;
// otherwise a [General] section is appended in the file's own line end, or LF when it has none.
// Byte order marks and UTF-16 byte order stay.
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
        // The number is replaced where it stands; what reads around it stays.
        RewriteCase{"QuotedValue", "Quintel=\"  300\"\n", kWhole, 6000, "Quintel=\"  6000\"\n"},
        RewriteCase{"QuotedNumber", "Quintel=\"100\"\n", kWhole, 950, "Quintel=\"950\"\n"},
        RewriteCase{"SignZerosAndANote", "Quintel=  +0000100 ; best so far\r\n", kWhole, 1000,
                    "Quintel=  1000 ; best so far\r\n"},

        RewriteCase{"NumberInUtf16", Utf16Le(u"Quintel=\"+07\" ä\r\n"), kWhole, -150,
                    Utf16Le(u"Quintel=\"-150\" ä\r\n")},
        // Where the text after the number would read as more digits, the value goes whole.
        RewriteCase{"EscapedDigitAfterTheNumber", "Quintel=12\\x33\n", kWhole, 6000,
                    "Quintel=6000\n"},
        RewriteCase{"DigitsAfterTheQuote", "Quintel=\"12\"34\n", kWhole, 6000, "Quintel=6000\n"},
        RewriteCase{"TextAfterASpaceInQuotes", "Quintel=\"12\" \"34\"\n", kWhole, 6000,
                    "Quintel=\"6000\" \"34\"\n"},
        // Text at the number would read as part of it: "6000,000", "6000abc".
        RewriteCase{"Comma", "Quintel=1,000\n", kWhole, 6000, "Quintel=6000\n"},
        RewriteCase{"NegativeBeforeLetters", "Quintel=-12abc\n", kWhole, 6000, "Quintel=6000\n"},
        RewriteCase{"EscapedNumber", "Quintel=\\x31\\62\n", kWhole, 6000, "Quintel=6000\n"},
        RewriteCase{"LettersOnly", "Quintel=none yet\n", kWhole, 6000, "Quintel=6000\n"},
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
