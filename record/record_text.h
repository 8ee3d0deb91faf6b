// SPDX-License-Identifier: MIT
// The stored record as text: the store's error, the text's record, and the value in a file.
#pragma once

#include <cstdint>
#include <optional>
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

// A settings file is text in UTF-8, with or without a byte order mark, or in UTF-16 of either
// byte order with one; a file that holds a zero character or is none of these is not read.
// Its record is the first line "Quintel=..." (the name in any case) in the section [General] or
// before any section, the value unquoted and unescaped. A line ends at LF, CRLF or a lone CR.

// The record's text in a settings file; "" when the file has none. head is the file's start,
// whole tells whether it is all of it: a value that is not found in a head's complete lines,
// or a file that is not text, raises "Failed to get data". A value that is not text (a byte
// array, a serialised variant) raises "Invalid data type".
std::string RecordTextInFile(std::string_view head, bool whole);

// The head with the record's value set to record, every other byte as it was: a file without
// the value gains its line under [General], the section added at the end when it is missing,
// in the file's own encoding and line ends. None for a file that is not text, or a head whose
// complete lines do not hold the value.
std::optional<std::string> RecordFileRewritten(std::string_view head, bool whole,
                                               std::int32_t record);

}  // namespace quintel
