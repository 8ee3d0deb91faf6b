// SPDX-License-Identifier: MIT
// The settings file that holds the record on Linux: where its value is, and the file with the
// record set.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quintel {

// A settings file is text in UTF-8, with or without a byte order mark, or in UTF-16 of either
// byte order with one; a file that holds a zero character or is none of these is not read.
// Its record is the first line "Quintel=..." (the name in any case) in the section [General] or
// before any section, the value unquoted and unescaped. A line ends at LF, CRLF or a lone CR.

// The record's text in a settings file; "" when the file has none. head is the file's start,
// whole tells whether it is all of it: a file that is not text raises kStoreDamaged, a value
// that is not found in a head's complete lines kStoreTooLarge. A value that is not text (a byte
// array, a serialised variant) raises "Invalid data type".
std::string RecordTextInFile(std::string_view head, bool whole);

// The head with the record set to record, every other byte as it was. Where the value reads
// as a number written plainly, after spaces and quotes, only that number is replaced: the
// quotes and the text after it stay; any other value is replaced whole. A file without the
// value gains its line under [General], the section added at the end when it is missing, in
// the file's own encoding and line ends. None for a file that is not text, or a head whose
// complete lines do not hold the value.
std::optional<std::string> RecordFileRewritten(std::string_view head, bool whole,
                                               std::int32_t record);

}  // namespace quintel
