// SPDX-License-Identifier: MIT
// The store's failure, as the game reports it.
#pragma once

#include <stdexcept>

namespace quintel {

// A failure of the store; its message is shown to the player as it stands.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A write that put the new record in place, after which the system did not confirm that it
// reached the disk (the folder's sync failed): the store holds the new record now, and a crash
// of the system may still undo it. A failure all the same, told apart from one that left the old
// record, so that the caller can read back what is stored.
class RecordNotSynced : public RecordError {
public:
    using RecordError::RecordError;
};

}  // namespace quintel
