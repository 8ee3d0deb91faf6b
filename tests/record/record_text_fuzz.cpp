// SPDX-License-Identifier: MIT
// libFuzzer target for reading a record from any stored text and from any settings file, and
// for setting the record in any settings file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "decimal.h"
#include "record_error.h"
#include "record_file_format.h"
#include "record_number.h"

namespace {

// The record in a settings file, or none when reading it raises the store's error.
bool ReadsFile(std::string_view contents, bool whole, std::int32_t* record) {
    try {
        *record = quintel::RecordFromText(quintel::RecordTextInFile(contents, whole));
        return true;
    } catch (const quintel::RecordError&) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::int32_t record = quintel::RecordFromText(text);
    // Whatever it read, the record's own text reads back as the same record, and spaces in
    // front change nothing.
    if (quintel::RecordFromText(quintel::DecimalText(record)) != record) std::abort();
    if (quintel::RecordFromText(" " + std::string(text)) != record) std::abort();

    // Any file is read or refused without harm; a head that holds the value reads as the whole
    // file does, and the file as the store writes it reads back as its record.
    // The head is held against the whole file of its own bytes, where that reads: a line end of
    // one byte after UTF-16 may leave a head that reads and a file of odd length that is refused.
    std::int32_t whole = 0, head = 0, lineWhole = 0;
    const bool read = ReadsFile(text, true, &whole);
    const std::string lined = std::string(text) + "\n";
    if (ReadsFile(lined, false, &head) && ReadsFile(lined, true, &lineWhole) && head != lineWhole) {
        std::abort();
    }
    // Any file is rewritten or left alone; one that reads is rewritten. The rewrite reads back
    // as the record, also from an empty file, and a second rewrite changes nothing.
    const std::optional<std::string> rewritten = quintel::RecordFileRewritten(text, true, record);
    if (read && !rewritten) std::abort();
    std::int32_t back = 0;
    if (rewritten && (!ReadsFile(*rewritten, true, &back) || back != record ||
                      quintel::RecordFileRewritten(*rewritten, true, record) != rewritten)) {
        std::abort();
    }
    const std::optional<std::string> started = quintel::RecordFileRewritten("", true, record);
    if (!started || !ReadsFile(*started, true, &back) || back != record) std::abort();
    return 0;
}
