// SPDX-License-Identifier: MIT
// The stored record as text: the store's error, the text's record, and the value in a file.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quintel {

// A failure of the store; its message is shown to the player as it stands.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The stored text as a record: it ends at its first zero character; leading spaces, an optional
// sign, then the decimal digits up to the first other character, signed, clamped to 32 bits.
// No digits give 0.
std::int32_t RecordFromText(std::string_view text);

// The record's text in a settings file, line by line: the key "Quintel" in the section
// [General] or before any section, its value unquoted and unescaped; "" when the file has none.
// head is the file's start, whole tells whether it is all of it: a value that is not found in
// a head, or is cut off at its end, raises "Failed to get data". A value that is not text
// (a byte array, a serialised variant) raises "Invalid data type".
std::string RecordTextInFile(std::string_view head, bool whole);

// The settings file as the store writes it, which is also how QSettings writes this value.
std::string RecordFileText(std::int32_t record);

}  // namespace quintel
