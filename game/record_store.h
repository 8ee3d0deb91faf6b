// SPDX-License-Identifier: MIT
// How the game reaches the stored record: read, write, and a lock around a read-compare-write.
#pragma once

#include <cstdint>
#include <functional>

namespace quintel {

class RecordStore {
public:
    virtual ~RecordStore() = default;
    // The stored record; 0 when there is none. May throw the store's error.
    virtual std::int32_t ReadRecord() = 0;
    // Replaces the stored record. May throw the store's error.
    virtual void WriteRecord(std::int32_t value) = 0;
    // Runs step while no other copy of the game can touch the record, so that a
    // read, a comparison and a write inside it act as one. Errors of step pass through.
    virtual void Exclusively(const std::function<void()>& step) = 0;
};

}  // namespace quintel
