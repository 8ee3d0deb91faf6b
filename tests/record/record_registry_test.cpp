// SPDX-License-Identifier: MIT
// The record in the registry: values of every kind written by the registry functions themselves,
// what the store reads from them and what a raise leaves, keys it may not read or write, what
// reg.exe shows, copies racing for the record, and a holder of the lock that is killed.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <sddl.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "fakes.h"
#include "record.h"
#include "round.h"

namespace quintel::testkit {
namespace {

using namespace std::string_view_literals;

constexpr wchar_t kKey[] = L"Software\\Orvell\\Quintel";
constexpr wchar_t kValue[] = L"Quintel";
// How long a test waits for a copy of the game that it started.
constexpr DWORD kHelperTimeoutMs = 60000;

using Key = std::unique_ptr<std::remove_pointer_t<HKEY>, decltype(&::RegCloseKey)>;

Key OpenKey(REGSAM access) {
    HKEY key = nullptr;
    const LSTATUS status =
        ::RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, access, nullptr, &key, nullptr);
    EXPECT_EQ(status, ERROR_SUCCESS) << "the test cannot open its key";
    return Key(status == ERROR_SUCCESS ? key : nullptr, &::RegCloseKey);
}

// A value as the registry holds it: its type and its bytes.
struct Raw {
    DWORD type;
    std::string bytes;
    bool operator==(const Raw&) const = default;
    friend void PrintTo(const Raw& raw, std::ostream* out) {
        *out << "type " << raw.type << ", " << raw.bytes.size() << " bytes:";
        for (const unsigned char c : raw.bytes) *out << ' ' << static_cast<int>(c);
    }
};

// Text as the registry's wide characters, with no terminator unless text holds one.
std::string Utf16(std::wstring_view text) {
    return std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
}

Raw Text(std::wstring_view text, DWORD type = REG_SZ) {
    return {type, Utf16(text) + std::string(sizeof(wchar_t), '\0')};
}

void Store(const Raw& raw) {
    const Key key = OpenKey(KEY_SET_VALUE);
    ASSERT_EQ(::RegSetValueExW(key.get(), kValue, 0, raw.type,
                               reinterpret_cast<const BYTE*>(raw.bytes.data()),
                               static_cast<DWORD>(raw.bytes.size())),
              ERROR_SUCCESS);
}

// The value, none when there is none or the key is missing.
std::optional<Raw> Stored() {
    HKEY opened = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    const Key key(opened, &::RegCloseKey);
    Raw raw{REG_NONE, std::string(4096, '\0')};
    auto size = static_cast<DWORD>(raw.bytes.size());
    if (::RegQueryValueExW(key.get(), kValue, nullptr, &raw.type,
                           reinterpret_cast<BYTE*>(raw.bytes.data()), &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    raw.bytes.resize(size);
    return raw;
}

bool KeyExists() {
    HKEY opened = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_READ, &opened) != ERROR_SUCCESS) {
        return false;
    }
    ::RegCloseKey(opened);
    return true;
}

// Gives the key a security descriptor in the system's text form.
void Secure(const wchar_t* descriptor) {
    PSECURITY_DESCRIPTOR security = nullptr;
    ASSERT_TRUE(::ConvertStringSecurityDescriptorToSecurityDescriptorW(descriptor, SDDL_REVISION_1,
                                                                       &security, nullptr));
    const Key key = OpenKey(WRITE_DAC);
    const LSTATUS status = ::RegSetKeySecurity(key.get(), DACL_SECURITY_INFORMATION, security);
    ::LocalFree(security);
    ASSERT_EQ(status, ERROR_SUCCESS);
}

// The message of the RecordError that action throws, or "" when it throws none.
template <typename Action>
std::string ErrorOf(Action action) {
    try {
        action();
    } catch (const RecordError& error) {
        return error.what();
    }
    return "";
}

// Every test starts and ends without the key; nothing else of the registry is touched.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    static void Clear() {
        const LSTATUS status = ::RegDeleteKeyW(HKEY_CURRENT_USER, kKey);
        ASSERT_TRUE(status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND) << status;
    }
    SettingsRecordStore store;
};

// A settlement's raise to a credit above every record of the table but the highest.
constexpr std::int32_t kCredit = 5000;

void RaiseTo(RecordStore& store) {
    GameState state;
    state.Credit = kCredit;
    LoggingWindow window;
    RaiseRecord(state, window, store);
}

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

struct StateCase {
    const char* name;
    std::optional<Raw> stored;  // none: the key without the value
    std::int32_t record;        // what ReadRecord gives when it raises nothing
    const char* error;          // or what it raises; a raise then leaves the value as it was
    friend void PrintTo(const StateCase& c, std::ostream* out) { *out << c.name; }
};

class RegistryStateTest : public RegistryTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(RegistryStateTest, ReadsAsAndARaiseLeaves) {
    const StateCase& c = GetParam();
    if (c.stored)
        ASSERT_NO_FATAL_FAILURE(Store(*c.stored));
    else
        ASSERT_NO_FATAL_FAILURE(OpenKey(KEY_READ));

    std::int32_t record = 0;
    EXPECT_EQ(ErrorOf([&] { record = store.ReadRecord(); }), c.error);
    if (c.error[0] == '\0') {
        EXPECT_EQ(record, c.record);
    }

    EXPECT_EQ(ErrorOf([&] { RaiseTo(store); }), c.error);
    const bool raises = c.error[0] == '\0' && c.record < kCredit;
    EXPECT_EQ(Stored(), raises ? Text(L"5000") : c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Values, RegistryStateTest,
    ::testing::Values(
        StateCase{"NoValue", std::nullopt, 0, ""}, StateCase{"EmptyText", Text(L""), 0, ""},
        StateCase{"Record", Text(L"2500"), 2500, ""},
        StateCase{"LeadingSpace", Text(L" 300"), 300, ""},
        StateCase{"DigitsThenLetters", Text(L"12abc"), 12, ""},
        StateCase{"SignedDigitsThenLetters", Text(L"-12abc"), -12, ""},
        StateCase{"Highest", Text(L"2147483647"), kMax, ""},
        StateCase{"Lowest", Text(L"-2147483648"), kMin, ""},
        StateCase{"OverLongDigits", Text(L"99999999999999999999"), kMax, ""},
        StateCase{"OverLongNegative", Text(L"-99999999999999999999"), kMin, ""},
        StateCase{"ExpandableText", Text(L"700", REG_EXPAND_SZ), 700, ""},
        StateCase{"ExpandableTextUsedLiterally", Text(L"%NUMBER_OF_PROCESSORS%", REG_EXPAND_SZ), 0,
                  ""},
        StateCase{"NoTerminator", Raw{REG_SZ, Utf16(L"1500")}, 1500, ""},
        StateCase{"OddSize", Raw{REG_SZ, Utf16(L"1500") + '\0'}, 1500, ""},
        StateCase{"OneByte", Raw{REG_SZ, "7"}, 0, ""},
        StateCase{"TextAfterZero",
                  Text(L"12\0"
                       L"34"sv),
                  12, ""},
        StateCase{"WideDigits", Text(L"\uFF11\uFF12"), 0, ""},
        StateCase{"ZeroLengthText", Raw{REG_SZ, ""}, 0, ""},
        StateCase{"ZeroLengthBinary", Raw{REG_BINARY, ""}, 0, ""},
        StateCase{"Number", Raw{REG_DWORD, std::string("\x2c\x01\0\0", 4)}, 0, kInvalidDataType},
        StateCase{"Bytes", Raw{REG_BINARY, "300"}, 0, kInvalidDataType},
        StateCase{"TextList", Raw{REG_MULTI_SZ, Utf16(L"300\0\0"sv)}, 0, kInvalidDataType}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RegistryTest, NoKeyIsNoRecordAndReadingCreatesNone) {
    EXPECT_EQ(store.ReadRecord(), 0);
    EXPECT_FALSE(KeyExists());
    RaiseTo(store);
    EXPECT_EQ(Stored(), Text(L"5000"));
}

// Everyone may do everything to the key but query its values, or but set them.
constexpr wchar_t kNoQuery[] = L"D:(D;;0x1;;;WD)(A;;KA;;;WD)";
constexpr wchar_t kNoSet[] = L"D:(D;;0x2;;;WD)(A;;KA;;;WD)";
constexpr wchar_t kOpen[] = L"D:(A;;KA;;;WD)";

TEST_F(RegistryTest, AKeyThatCannotBeReadFailsAndIsLeftAlone) {
    ASSERT_NO_FATAL_FAILURE(Store(Text(L"2500")));
    ASSERT_NO_FATAL_FAILURE(Secure(kNoQuery));
    EXPECT_EQ(ErrorOf([&] { store.ReadRecord(); }), kFailedToGetData);
    EXPECT_EQ(ErrorOf([&] { RaiseTo(store); }), kFailedToGetData);
    ASSERT_NO_FATAL_FAILURE(Secure(kOpen));
    EXPECT_EQ(Stored(), Text(L"2500"));
}

TEST_F(RegistryTest, AKeyThatCannotBeWrittenFailsToSet) {
    ASSERT_NO_FATAL_FAILURE(Store(Text(L"2500")));
    ASSERT_NO_FATAL_FAILURE(Secure(kNoSet));
    EXPECT_EQ(store.ReadRecord(), 2500);
    EXPECT_EQ(ErrorOf([&] { RaiseTo(store); }), kFailedToSetData);
    EXPECT_EQ(Stored(), Text(L"2500"));
}

// A raise that a key's security refused, once the key is open again: the best credit reached is
// stored at the next chance, as the game's own steps run it.
struct OwedCase {
    const char* name;
    const wchar_t* fault;
    const char* report;
    // The next chance, once the key is open again.
    void (*chance)(ServedRecord& record, GameState& state, LoggingWindow& window);
    friend void PrintTo(const OwedCase& c, std::ostream* out) { *out << c.name; }
};

class RegistryOwedTest : public RegistryTest, public ::testing::WithParamInterface<OwedCase> {};

TEST_P(RegistryOwedTest, IsStoredAtTheNextChance) {
    ASSERT_NO_FATAL_FAILURE(Store(Text(L"2500")));
    GameState state;
    LoggingWindow window;
    ServedRecord record(store, window);
    ASSERT_EQ(record.Tick(state), "");
    ASSERT_NO_FATAL_FAILURE(Secure(GetParam().fault));
    state.Credit = kCredit;  // category 0 adds nothing
    SettleRound(state, window, record.service);
    record.Deliver();
    EXPECT_EQ(record.reports, std::vector<std::string>{GetParam().report});
    EXPECT_EQ(window.label10, "2500");

    ASSERT_NO_FATAL_FAILURE(Secure(kOpen));
    GetParam().chance(record, state, window);
    record.Deliver();
    EXPECT_EQ(Stored(), Text(L"5000"));
    EXPECT_EQ(record.reports.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Chances, RegistryOwedTest,
    ::testing::Values(OwedCase{"ANextRoundBelowIt", kNoSet, kFailedToSetData,
                               [](ServedRecord& record, GameState& state, LoggingWindow& window) {
                                   state.Credit = 3000;
                                   SettleRound(state, window, record.service);
                               }},
                      OwedCase{"TheRetryAfterAFailedRead", kNoQuery, kFailedToGetData,
                               [](ServedRecord& record, GameState& state, LoggingWindow&) {
                                   EXPECT_EQ(record.Tick(state), "");
                               }},
                      OwedCase{"TheClose", kNoSet, kFailedToSetData,
                               [](ServedRecord& record, GameState&, LoggingWindow&) {
                                   record.service.Close(0);
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

// A key that another program made volatile loses what it holds at the end of the session: a
// raise is refused, said so, and leaves it as it was, without a key of its own under it.
TEST_F(RegistryTest, AVolatileKeyIsReportedAndNotWritten) {
    HKEY organisation = nullptr, volatileKey = nullptr;
    ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Orvell", 0, nullptr,
                                REG_OPTION_NON_VOLATILE, KEY_CREATE_SUB_KEY, nullptr, &organisation,
                                nullptr),
              ERROR_SUCCESS);
    const Key parent(organisation, &::RegCloseKey);
    ASSERT_EQ(::RegCreateKeyExW(parent.get(), L"Quintel", 0, nullptr, REG_OPTION_VOLATILE,
                                KEY_SET_VALUE, nullptr, &volatileKey, nullptr),
              ERROR_SUCCESS);
    ::RegCloseKey(volatileKey);
    ASSERT_NO_FATAL_FAILURE(Store(Text(L"800")));
    EXPECT_EQ(store.ReadRecord(), 800);
    EXPECT_EQ(ErrorOf([&] { RaiseTo(store); }), kFailedToSetDataVolatile);
    EXPECT_EQ(Stored(), Text(L"800"));
    DWORD subkeys = 1;
    EXPECT_EQ(::RegQueryInfoKeyW(OpenKey(KEY_READ).get(), nullptr, nullptr, nullptr, &subkeys,
                                 nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(subkeys, 0u);
}

TEST_F(RegistryTest, EveryRecordReadsBackAsWritten) {
    for (const std::int32_t record : {1000, -150, 0, kMax, kMin}) {
        store.WriteRecord(record);
        EXPECT_EQ(store.ReadRecord(), record);
    }
}

// A copy of the game or a system tool, with its stdin and stdout on pipes of the test's own.
class Child {
public:
    explicit Child(std::wstring commandLine) {
        SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        HANDLE childIn = nullptr, childOut = nullptr;
        if (!::CreatePipe(&childIn, &in_, &inherited, 0)) return;
        if (!::CreatePipe(&out_, &childOut, &inherited, 0)) return;
        ::SetHandleInformation(in_, HANDLE_FLAG_INHERIT, 0);
        ::SetHandleInformation(out_, HANDLE_FLAG_INHERIT, 0);
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = childIn;
        startup.hStdOutput = childOut;
        startup.hStdError = childOut;
        PROCESS_INFORMATION started{};
        if (::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                             nullptr, &startup, &started)) {
            process_ = started.hProcess;
            ::CloseHandle(started.hThread);
        }
        // Closed at once, so that the next child does not inherit them and the pipes end
        // when this child does.
        ::CloseHandle(childIn);
        ::CloseHandle(childOut);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (process_ != nullptr) {
            ::TerminateProcess(process_, 1);
            ::CloseHandle(process_);
        }
        for (HANDLE pipe : {in_, out_}) {
            if (pipe != nullptr) ::CloseHandle(pipe);
        }
    }

    bool Started() const { return process_ != nullptr; }
    void CloseInput() {
        ::CloseHandle(in_);
        in_ = nullptr;
    }
    // What it writes up to the end of the line or of its output, without the line's end; and
    // all it writes. A child that neither writes nor ends within the test's patience fails the
    // test, which names what it waited for.
    std::string ReadLine(const char* what) {
        std::string line;
        char c;
        DWORD got = 0;
        while (Readable(what) && ::ReadFile(out_, &c, 1, &got, nullptr) && got == 1 && c != '\n') {
            if (c != '\r') line += c;
        }
        return line;
    }
    std::string ReadAll(const char* what) {
        std::string all;
        char buffer[4096];
        DWORD got = 0;
        while (Readable(what) && ::ReadFile(out_, buffer, sizeof(buffer), &got, nullptr) &&
               got > 0) {
            all.append(buffer, got);
        }
        return all;
    }
    // Its exit code once it has ended, none when it runs on past the test's patience.
    std::optional<DWORD> Wait() {
        DWORD code = 0;
        if (::WaitForSingleObject(process_, kHelperTimeoutMs) != WAIT_OBJECT_0 ||
            !::GetExitCodeProcess(process_, &code)) {
            return std::nullopt;
        }
        return code;
    }
    void Kill() {
        ::TerminateProcess(process_, 9);
        ::WaitForSingleObject(process_, kHelperTimeoutMs);
    }

private:
    // Whether output waits to be read, within the test's patience; false once the output has
    // ended, and when the patience is used up.
    bool Readable(const char* what) {
        const ULONGLONG end = ::GetTickCount64() + kHelperTimeoutMs;
        for (DWORD waiting = 0; ::PeekNamedPipe(out_, nullptr, 0, nullptr, &waiting, nullptr);) {
            if (waiting > 0) return true;
            if (::GetTickCount64() > end) {
                ADD_FAILURE() << "waited " << kHelperTimeoutMs / 1000 << " s in vain for " << what;
                return false;
            }
            ::Sleep(1);
        }
        return false;
    }

    HANDLE process_ = nullptr;
    HANDLE in_ = nullptr;
    HANDLE out_ = nullptr;
};

// The helper lies beside this test.
std::wstring Helper(const std::wstring& arguments) {
    std::wstring path(MAX_PATH, L'\0');
    path.resize(::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    path.resize(path.find_last_of(L'\\') + 1);
    return L'"' + path + L"record_registry_helper.exe\" " + arguments;
}

TEST_F(RegistryTest, ARaiseIsTextThatTheRegistryToolShows) {
    RaiseTo(store);
    EXPECT_EQ(Stored(), Text(L"5000"));  // REG_SZ, 5 wide characters with the terminator
    Child reg(L"reg.exe query HKCU\\Software\\Orvell\\Quintel /v Quintel");
    ASSERT_TRUE(reg.Started());
    reg.CloseInput();
    const std::string shown = reg.ReadAll("what reg.exe shows");
    ASSERT_EQ(reg.Wait(), 0u) << shown;
    std::istringstream lines(shown);
    std::string name, type, data;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        if (words >> name >> type >> data && name == "Quintel") break;
    }
    EXPECT_EQ(name + ' ' + type + ' ' + data, "Quintel REG_SZ 5000") << shown;
}

TEST_F(RegistryTest, CopiesRacingKeepTheHighestAndNeverLowerIt) {
    constexpr int kCopies = 8, kRaises = 40;
    std::vector<std::unique_ptr<Child>> copies;
    for (int seed = 1; seed <= kCopies; ++seed) {
        copies.push_back(std::make_unique<Child>(
            Helper(L"raise " + std::to_wstring(seed) + L' ' + std::to_wstring(kRaises))));
        ASSERT_TRUE(copies.back()->Started());
    }
    for (auto& copy : copies) copy->CloseInput();
    std::int32_t highest = kMin;
    int lowered = 0, busy = 0;
    for (auto& copy : copies) {
        const std::string output = copy->ReadAll("a racing copy's figures");
        ASSERT_EQ(copy->Wait(), 0u) << output;
        std::istringstream figures(output);
        std::int32_t copyHighest = 0;
        int copyLowered = 0, copyBusy = 0;
        std::string rest;
        ASSERT_TRUE(figures >> copyHighest >> copyLowered >> copyBusy) << output;
        EXPECT_FALSE(figures >> rest) << "a copy said more: " << output;
        highest = std::max(highest, copyHighest);
        lowered += copyLowered;
        busy += copyBusy;
    }
    RecordProperty("LockFoundTaken", busy);
    EXPECT_EQ(lowered, 0) << "times a copy read less than it had read before";
    EXPECT_EQ(store.ReadRecord(), highest);
}

// A handle of the test's own on the store's lock, so that the lock outlives the handles of the
// store and of its holders: a holder that dies leaves it abandoned, and a step that did not
// release it leaves it held.
std::unique_ptr<void, decltype(&::CloseHandle)> LockKeptOpen() {
    return {::CreateMutexW(nullptr, FALSE, L"Local\\Orvell.Quintel.record"), &::CloseHandle};
}

TEST_F(RegistryTest, AHeldLockTurnsAwayAndAKilledHoldersIsTakenOver) {
    const auto lock = LockKeptOpen();
    ASSERT_NE(lock.get(), nullptr);
    Child holder(Helper(L"hold-lock"));
    ASSERT_TRUE(holder.Started());
    ASSERT_EQ(holder.ReadLine("the holder's word that it holds the lock"), "locked");
    bool ran = false;
    EXPECT_FALSE(store.Exclusively([&] { ran = true; }));
    EXPECT_FALSE(ran);
    holder.Kill();
    EXPECT_TRUE(store.Exclusively([&] { ran = true; }));
    EXPECT_TRUE(ran);
}

TEST_F(RegistryTest, AStepReleasesTheLockAlsoWhenItFails) {
    const auto lock = LockKeptOpen();
    ASSERT_NE(lock.get(), nullptr);
    EXPECT_TRUE(store.Exclusively([] {}));
    EXPECT_EQ(ErrorOf([&] { store.Exclusively([] { throw RecordError("step"); }); }), "step");
    Child holder(Helper(L"hold-lock"));
    ASSERT_TRUE(holder.Started());
    EXPECT_EQ(holder.ReadLine("the holder's word that it holds the lock"), "locked");
}

TEST(RecordPlace, IsTheKey) {
    EXPECT_EQ(RecordPlace(), "HKEY_CURRENT_USER\\Software\\Orvell\\Quintel");
}

}  // namespace
}  // namespace quintel::testkit
