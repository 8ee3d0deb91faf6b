// SPDX-License-Identifier: MIT
// The stored record: the best credit, one text value in the player's own settings file.
#pragma once

#include <QString>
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

// The stored record, 0 when there is none. Creates nothing. Throws RecordError when the value
// is of another kind than text.
std::int32_t ReadRecord();
// Replaces the stored record, atomically: the store holds the old record or the new one, never
// less. Throws RecordError when the new one did not reach the disk.
void WriteRecord(std::int32_t value);
// The stored text as a record: it ends at its first zero character; leading spaces, an optional
// sign, then the decimal digits up to the first other character, signed, clamped to 32 bits.
// No digits give 0.
std::int32_t RecordFromText(std::string_view text);

// Where the record is kept, as the player may look for it: the settings file, or on Windows the
// registry key.
QString RecordPlace();

// The store as the game sees it: ReadRecord/WriteRecord, and a lock shared by all running
// copies around each read-compare-write.
class SettingsRecordStore final : public RecordStore {
public:
    std::int32_t ReadRecord() override;
    void WriteRecord(std::int32_t value) override;
    // Creates the store's folder for the lock file, which it removes again. Throws RecordError,
    // without running step, when another running copy keeps the lock beyond a short wait.
    void Exclusively(const std::function<void()>& step) override;
};

}  // namespace quintel
