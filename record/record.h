// SPDX-License-Identifier: MIT
// The stored record: the best credit, one text value in the player's own settings store.
#pragma once

#include <functional>
#include <string>

#include "record_store.h"
#include "record_text.h"

namespace quintel {

// The store as the game sees it. Reads and writes the record, and locks it against the other
// running copies around each read-compare-write; nothing here waits for another copy.
class SettingsRecordStore final : public RecordStore {
public:
    // The stored record, 0 when there is none. Creates nothing. Throws RecordError when the
    // value is of another kind than text, or a store that is there cannot be read.
    std::int32_t ReadRecord() override;
    // Replaces the stored record, atomically: the store holds the old record or the new one,
    // never less. Throws RecordError when the new one did not reach the disk.
    void WriteRecord(std::int32_t value) override;
    // Returns false, without running step, when another running copy holds the lock; throws
    // RecordError, without running step, when the lock cannot be taken for a known cause. Where
    // no lock can be made because nothing can be written there, step runs unlocked: it may show
    // the record, and its write fails.
    bool Exclusively(const std::function<void()>& step) override;
};

// Where the record is kept, as a player may look for it. On Windows the registry key; elsewhere
// the settings file Orvell/Quintel.conf in $XDG_CONFIG_HOME when that is an absolute path, else in
// ~/.config, the home being $HOME when absolute, else the user's in the password database; empty
// when there is no home.
std::string RecordPlace();

}  // namespace quintel
