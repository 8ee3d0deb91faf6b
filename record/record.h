// SPDX-License-Identifier: MIT
// The stored record: the best credit, one text value in the player's own settings store.
#pragma once

#include <functional>
#include <string>

#include "record_error.h"
#include "record_store.h"

namespace quintel {

// The store as the game sees it. Reads and writes the record, and locks it against the other
// running copies around each read-compare-write; nothing here waits for another copy. It writes
// only in a folder of the user's own that nobody else may write to, reached by links of the
// user's or root's; any other store is read and left alone.
class SettingsRecordStore final : public RecordStore {
public:
    // The stored record, 0 when there is none. Creates nothing. Throws RecordError when the
    // value is of another kind than text, or a store that is there cannot be read: also one
    // that is not text in UTF-8 or, with a byte order mark, UTF-16.
    std::int32_t ReadRecord() override;
    // Sets the stored record, atomically: the store holds the old record or the new one, never
    // less, and every other line of it as it was. Throws RecordError when the new one did not
    // reach the disk, or must not be written there, and RecordNotSynced when it was put in place
    // but the system did not confirm that it reached the disk.
    void WriteRecord(std::int32_t value) override;
    // Returns false, without running step, when another running copy holds the lock; throws
    // RecordLockHeld, without running step, when a lock file is there that this copy cannot
    // lock (another user's, or one it cannot open), and RecordError when the file system
    // refuses the lock. The lock lies beside the file that a write replaces, where the store's
    // link leads; inside step, reads and writes go to that file. Where the store may write
    // nothing, or no lock file can be made there, step runs unlocked: it may show the record,
    // and its write fails.
    bool Exclusively(const std::function<void()>& step) override;
    // Removes the temporary file of a write that has not been renamed into place yet; a write
    // that comes later fails.
    void Abandon() override;
};

// Where the record is kept, as a player may look for it. On Windows the registry key; elsewhere
// the settings file Orvell/Quintel.conf in $XDG_CONFIG_HOME when that is an absolute path, else in
// ~/.config, the home being $HOME when absolute, else the user's in the password database; empty
// when there is no home.
std::string RecordPlace();

}  // namespace quintel
