// SPDX-License-Identifier: MIT
// The record in the registry on Windows, through the registry functions themselves, and its lock:
// a named mutex of the user's session.
#include <windows.h>

#include <string>
#include <string_view>

#include "decimal.h"
#include "record.h"
#include "record_number.h"

namespace quintel {

namespace {

// The names are ASCII: each char is its own wide character.
std::wstring Wide(std::string_view text) { return std::wstring(text.begin(), text.end()); }

// Software\Orvell\Quintel under HKEY_CURRENT_USER.
std::wstring KeyPath() {
    return L"Software\\" + Wide(kRecordOrganisation) + L'\\' + Wide(kRecordApplication);
}

// One per session, as the key is one per user; a mutex name holds no backslash of its own.
std::wstring LockName() {
    return L"Local\\" + Wide(kRecordOrganisation) + L'.' + Wide(kRecordApplication) + L".record";
}

// An open key, closed at the end of its scope also when an error passes through.
class Key {
public:
    Key() = default;
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    ~Key() {
        if (key_ != nullptr) ::RegCloseKey(key_);
    }
    HKEY get() const { return key_; }
    HKEY* out() { return &key_; }

private:
    HKEY key_ = nullptr;
};

// A kernel object's handle, closed at the end of its scope.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (handle_ != nullptr) ::CloseHandle(handle_);
    }
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

// A mutex owned by this thread, released at the end of its scope.
class Owned {
public:
    explicit Owned(HANDLE mutex) : mutex_(mutex) {}
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() { ::ReleaseMutex(mutex_); }

private:
    HANDLE mutex_;
};

// Whether the key is volatile, as another program may have made it: what it holds is lost at the
// end of the session. The system refuses a lasting subkey under a volatile key, so a lasting
// probe tells; where it is made, it goes again at once.
bool IsVolatile() {
    const std::wstring probe = KeyPath() + L"\\" + Wide(kRecordApplication) + L".probe";
    Key child;
    const LSTATUS status =
        ::RegCreateKeyExW(HKEY_CURRENT_USER, probe.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                          KEY_QUERY_VALUE, nullptr, child.out(), nullptr);
    if (status == ERROR_SUCCESS) ::RegDeleteKeyW(HKEY_CURRENT_USER, probe.c_str());
    return status == ERROR_CHILD_MUST_BE_VOLATILE;
}

RecordError LockError(DWORD error) {
    std::string name;
    for (const wchar_t c : LockName()) name += static_cast<char>(c);
    return RecordError(kCannotLockRecord + name + " (Fehler " + std::to_string(error) + ").");
}

// The value's text as the record rules read it: wide characters beyond ASCII are neither
// spaces, signs nor digits, so one stand-in does for all of them. An odd last byte is half a
// character and is left out; a missing terminator ends the text at the data's end.
std::string RecordText(const std::wstring& data) {
    std::string text;
    text.reserve(data.size());
    for (const wchar_t c : data) text += c < 0x80 ? static_cast<char>(c) : '?';
    return text;
}

// The data of a text value, "" when there is no value or it holds nothing.
std::string StoredText(HKEY key) {
    const std::wstring name = Wide(kRecordValueName);
    DWORD type = REG_NONE;
    DWORD size = 0;
    LSTATUS status = ::RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &size);
    std::wstring data;
    // Another copy may replace the value between finding its size and fetching it.
    for (int attempt = 0; attempt < 8; ++attempt) {
        if (status == ERROR_FILE_NOT_FOUND) return "";
        if (status != ERROR_SUCCESS && status != ERROR_MORE_DATA) {
            throw RecordError(kFailedToGetData);
        }
        if (size == 0) return "";
        if (type != REG_SZ && type != REG_EXPAND_SZ) throw RecordError(kInvalidDataType);
        data.assign((size + 1) / sizeof(wchar_t), L'\0');
        DWORD fetched = static_cast<DWORD>(data.size() * sizeof(wchar_t));
        status = ::RegQueryValueExW(key, name.c_str(), nullptr, &type,
                                    reinterpret_cast<BYTE*>(data.data()), &fetched);
        if (status == ERROR_SUCCESS) {
            if (fetched == 0) return "";
            if (type != REG_SZ && type != REG_EXPAND_SZ) throw RecordError(kInvalidDataType);
            data.resize(fetched / sizeof(wchar_t));
            return RecordText(data);
        }
        size = fetched;
    }
    throw RecordError(kFailedToGetData);
}

}  // namespace

std::string RecordPlace() {
    return "HKEY_CURRENT_USER\\Software\\" + std::string(kRecordOrganisation) + '\\' +
           kRecordApplication;
}

// Reading creates nothing: a missing key is no record, as is a missing value.
std::int32_t SettingsRecordStore::ReadRecord() {
    Key key;
    const LSTATUS status =
        ::RegOpenKeyExW(HKEY_CURRENT_USER, KeyPath().c_str(), 0, KEY_QUERY_VALUE, key.out());
    if (status == ERROR_FILE_NOT_FOUND) return 0;
    if (status != ERROR_SUCCESS) throw RecordError(kFailedToGetData);
    return RecordFromText(StoredText(key.get()));
}

// One call replaces the value whatever it held, so the registry holds the old record or the
// new one. The size counts the terminating zero. A key that does not outlive the session is
// not written: the record would be lost at its end.
void SettingsRecordStore::WriteRecord(std::int32_t value) {
    Key key;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, KeyPath().c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                          KEY_SET_VALUE, nullptr, key.out(), nullptr) != ERROR_SUCCESS) {
        throw RecordError(kFailedToSetData);
    }
    if (IsVolatile()) throw RecordError(kFailedToSetDataVolatile);
    const std::wstring text = Wide(DecimalText(value));
    const auto size = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    if (::RegSetValueExW(key.get(), Wide(kRecordValueName).c_str(), 0, REG_SZ,
                         reinterpret_cast<const BYTE*>(text.c_str()), size) != ERROR_SUCCESS) {
        throw RecordError(kFailedToSetData);
    }
}

// A write of the registry leaves nothing behind that is not in place.
void SettingsRecordStore::Abandon() {}

// The system releases a mutex whose holder ended, however it ended; the next one to wait gets
// it abandoned, and the registry then holds what the holder's last write left, whole. Tried
// once: the caller decides whether to wait. A name taken by an object this user may not open
// counts as a lock another copy holds.
bool SettingsRecordStore::Exclusively(const std::function<void()>& step) {
    const Handle mutex(::CreateMutexW(nullptr, FALSE, LockName().c_str()));
    if (mutex.get() == nullptr) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_ACCESS_DENIED || error == ERROR_INVALID_HANDLE) return false;
        throw LockError(error);
    }
    switch (::WaitForSingleObject(mutex.get(), 0)) {
        case WAIT_OBJECT_0:
        case WAIT_ABANDONED:
            break;
        case WAIT_TIMEOUT:
            return false;
        default:
            throw LockError(::GetLastError());
    }
    const Owned owned(mutex.get());
    step();
    return true;
}

}  // namespace quintel
