// SPDX-License-Identifier: MIT
// How the game reaches the stored record: its names, its messages, the store's operations and
// the settlement's raise.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>

namespace quintel {

// Where the record lives: the value "Quintel" in the store of organisation "Orvell",
// application "Quintel".
inline constexpr char kRecordOrganisation[] = "Orvell";
inline constexpr char kRecordApplication[] = "Quintel";
inline constexpr char kRecordValueName[] = "Quintel";

// The store's messages, shown to the player as they stand.
inline constexpr char kInvalidDataType[] = "Invalid data type for 'Quintel'";
inline constexpr char kFailedToGetData[] = "Failed to get data for 'Quintel'";
inline constexpr char kFailedToSetData[] = "Failed to set data for 'Quintel'";
// A store that is there but cannot be read as a settings file: not text, or a zero character
// in it; and one whose start, as far as it is read, holds no record.
inline constexpr char kStoreDamaged[] =
    "Failed to get data for 'Quintel': die Datei ist beschädigt";
inline constexpr char kStoreTooLarge[] = "Failed to get data for 'Quintel': die Datei ist zu groß";
inline constexpr char kRecordLockedByOther[] =
    "Der Rekord ist gerade von einem anderen laufenden Quintel gesperrt.";
// The starts of the messages when a lock file stands in the way that this copy cannot lock:
// another user's, or one it cannot open; the place, and the cause, follow. Such a lock counts
// as held.
inline constexpr char kLockFileOfAnotherUser[] =
    "Die Sperrdatei des Rekords gehört einem anderen Benutzer: ";
inline constexpr char kLockFileUnopenable[] =
    "Die Sperrdatei des Rekords kann nicht geöffnet werden: ";
// The start of the message when the file system refuses the lock; the place and cause follow.
inline constexpr char kCannotLockRecord[] = "Der Rekord kann nicht gesperrt werden: ";
// The start of the message when a write put the record in place but the system did not confirm
// that it reached the disk; the folder and the cause follow.
inline constexpr char kRecordNotSynced[] =
    "Der Rekord ist gespeichert, aber das System bestätigt nicht, dass er den Datenträger erreicht "
    "hat: ";
// The message when a write would not outlive the session: the key was made volatile.
inline constexpr char kFailedToSetDataVolatile[] = "Failed to set data for 'Quintel': volatile key";
// The start of the message when the browser refuses its local storage; what it refused follows:
// the call and the name of its exception.
inline constexpr char kStorageRefused[] = "Failed to set data for 'Quintel': the browser refused ";

// The lock is held by something other than a running copy: a lock file that this copy cannot
// lock. It counts as held, as another copy's lock does: the step did not run, and is tried
// again. Its message tells the player what holds it.
class RecordLockHeld : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RecordStore {
public:
    virtual ~RecordStore() = default;
    // The stored record; 0 when there is none. May throw the store's error.
    virtual std::int32_t ReadRecord() = 0;
    // Replaces the stored record. May throw the store's error.
    virtual void WriteRecord(std::int32_t value) = 0;
    // Runs step while no other copy of the game can touch the record, so that a read, a
    // comparison and a write inside it act as one, and returns true. Returns false without
    // running step when another copy holds the lock, and throws RecordLockHeld when something
    // else holds it: the caller decides whether to wait. Errors of step, and failures to take
    // the lock for other reasons, pass through.
    virtual bool Exclusively(const std::function<void()>& step) = 0;
    // At the end of the program, on another thread than the step's, when the program ends
    // without waiting any longer for a step that is still running: removes what the step has
    // made and not yet put in place, so that nothing of it is left. Waits for no lock.
    virtual void Abandon() {}
};

// What the settlement asks of the record: a raise to credit, carried out later by the record's
// service (record/record_service.h), so that the round's result never waits for the store.
class RecordRaise {
public:
    virtual ~RecordRaise() = default;
    virtual void RaiseRecord(std::int32_t credit) = 0;
};

}  // namespace quintel
