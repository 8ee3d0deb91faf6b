// SPDX-License-Identifier: MIT
// The stored record: the best credit, one text value in the user's settings.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "record_store.h"

namespace quintel {

// A failure of the store; its message is shown to the player as it stands.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The stored record, 0 when there is none. Throws RecordError.
std::int32_t ReadRecord();
// Stores value as the new record. Throws RecordError when it did not reach the disk.
void WriteRecord(std::int32_t value);
// The stored text as a record: spaces, optional sign, decimal digits; see record.cpp.
std::int32_t RecordFromText(std::string_view text);

// The store as the game sees it: ReadRecord/WriteRecord, and a lock shared by all
// running copies around each read-compare-write.
class SettingsRecordStore final : public RecordStore {
public:
    std::int32_t ReadRecord() override;
    void WriteRecord(std::int32_t value) override;
    void Exclusively(const std::function<void()>& step) override;
};

}  // namespace quintel
