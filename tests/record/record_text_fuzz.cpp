// SPDX-License-Identifier: MIT
// libFuzzer target for reading a record from any stored text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "decimal.h"
#include "record_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::int32_t record = quintel::RecordFromText(text);
    // Whatever it read, the record's own text reads back as the same record, and spaces in
    // front change nothing.
    if (quintel::RecordFromText(quintel::DecimalText(record)) != record) std::abort();
    if (quintel::RecordFromText(" " + std::string(text)) != record) std::abort();
    return 0;
}
