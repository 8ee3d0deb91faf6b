// SPDX-License-Identifier: MIT
// Stored texts and the records they read as.
#include "record_number.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace quintel {
namespace {

using namespace std::string_view_literals;

// One row of the table: a stored text and the record it must read as. The text is a string_view,
// so a zero character inside it survives, which the "sv" literals below depend on.
struct TextCase {
    const char* name;
    std::string_view text;
    std::int32_t record;
    // Prints only the name, so the raw bytes of a text, such as zero characters or non-ASCII
    // bytes, never reach the test output.
    friend void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }
};

class RecordFromTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(RecordFromTextTest, ReadsAs) {
    // Quotes the text on failure, so leading and trailing spaces stay visible.
    EXPECT_EQ(RecordFromText(GetParam().text), GetParam().record) << '"' << GetParam().text << '"';
}

constexpr std::int32_t kMax = 2147483647;
// Written as -kMax - 1 because 2147483648 alone does not fit an int32_t.
constexpr std::int32_t kMin = -kMax - 1;

// The rows show that digits run until the first non-digit, at most one sign is taken, only spaces
// (no tabs) are skipped before it, and overlong numbers clamp to kMax or kMin instead of wrapping.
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

}  // namespace
}  // namespace quintel
