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

}  // namespace quintel
