// SPDX-License-Identifier: MIT
// The store in the settings file: what it reads, what it writes, its errors, its lock, and the
// first timer tick and the settlement on it.
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QProcess>
#include <QSettings>
#include <QStringList>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <random>

#include "decimal.h"
#include "fakes.h"
#include "record_testing.h"
#include "round.h"

namespace quintel::testkit {
namespace {

// The store file's last-modified time; a settlement that must not write is checked by this time
// staying the same.
QDateTime StoreModified() { return QFileInfo(StoreFile()).lastModified(); }

// What QSettings itself reads from the store file, independent of the code under test. From a
// copy of its own: QSettings keeps what it read of a path while its size and time stay the same.
QVariant QtReads() {
    // Each call numbers its own copy, so no two reads ever share a path whose earlier contents Qt
    // could hand back again.
    static int copies = 0;
    const QString copy = ConfigHome() + "/read-by-qt-" + QString::number(++copies) + ".conf";
    // With no store file the copy fails, and this marker text matches no record's decimal text, so
    // a comparison against it fails visibly.
    if (!QFile::copy(StoreFile(), copy)) return "<no store file>";
    const QVariant value = QSettings(copy, QSettings::IniFormat).value(kRecordValueName);
    // The copy is removed after reading, so it does not stay in ConfigHome.
    QFile::remove(copy);
    return value;
}

// One stored QVariant and what ReadRecord must make of it.
struct ValueCase {
    const char* name;
    QVariant value;
    std::optional<std::int32_t> record;  // none: the value is of the wrong kind
    // Lets gtest name the case in its messages instead of dumping the value's bytes.
    friend void PrintTo(const ValueCase& c, std::ostream* out) { *out << c.name; }
};

class StoredValueTest : public StoreTest, public ::testing::WithParamInterface<ValueCase> {};

// The value goes in through QSettings itself, so the store meets it exactly as Qt stored it. A
// case without a record must raise kInvalidDataType rather than return a number.
TEST_P(StoredValueTest, ReadsAsRecordOrRaises) {
    StoreValue(GetParam().value);
    if (GetParam().record) {
        EXPECT_EQ(store.ReadRecord(), *GetParam().record);
    } else {
        EXPECT_EQ(ErrorOf([&] { store.ReadRecord(); }), kInvalidDataType);
    }
}

// The expected values show the reading rule: optional spaces and sign, then the leading digits,
// stopping at the first other character, with 0 when there are none. So "1,000" reads 1 and "@12"
// reads 0. The literal "12\0" "34" is split so the zero character is not read as an octal escape
// together with the 3; length 5 keeps all five characters, and the read stops at the zero, giving
// 12. Empty, null and empty byte array read 0; a nonempty byte array, a point and a date raise.
INSTANTIATE_TEST_SUITE_P(Kinds, StoredValueTest,
                         ::testing::Values(ValueCase{"Text", QString("2500"), 2500},
                                           ValueCase{"NegativeText", QString("-150"), -150},
                                           ValueCase{"SpacesBefore", QString("  300"), 300},
                                           ValueCase{"EmptyText", QString(""), 0},
                                           ValueCase{"TextWithZeroCharacter",
                                                     QString::fromUtf8("12\0"
                                                                       "34",
                                                                       5),
                                                     12},
                                           ValueCase{"HoldsNothing", QVariant(), 0},
                                           ValueCase{"EmptyByteArray", QByteArray(), 0},
                                           ValueCase{"ByteArray", QByteArray("12"), std::nullopt},
                                           // A comma is text; the digits before it count.
                                           ValueCase{"List", QStringList{"1", "2"}, 1},
                                           ValueCase{"TextWithComma", QString("1,000"), 1},
                                           ValueCase{"TextWithAt", QString("@12"), 0},
                                           ValueCase{"Point", QPoint(1, 2), std::nullopt},
                                           ValueCase{"Date", QDate(2026, 12, 16), std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, MissingRecordReadsAsNoneAndReadingCreatesNothing) {
    EXPECT_EQ(store.ReadRecord(), 0);
    // SetUp left ConfigHome empty, so this shows that a read with no store makes no folder or
    // file.
    EXPECT_TRUE(QDir(ConfigHome()).isEmpty());

    ASSERT_TRUE(QDir().mkpath(StoreFolder()));
    QFile file(StoreFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file holds only another key, so the record is still absent and must read 0.
    file.write("[General]\nOther=5\n");
    file.close();
    EXPECT_EQ(store.ReadRecord(), 0);
}

// Each of these paths holds the record's key with 9000. A reader that consulted any path besides
// StoreFile() would return 9000 instead of 0.
TEST_F(StoreTest, OnlyThePlayersOwnFileIsRead) {
    const QString text = "[General]\nQuintel=9000\n";
    for (const QString& path : {ConfigHome() + "/Orvell.conf", SystemConfig() + "/Orvell.conf",
                                SystemConfig() + "/Orvell/Quintel.conf"}) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
    EXPECT_EQ(store.ReadRecord(), 0);
}

TEST_F(StoreTest, EveryWrittenRecordReadsBack) {
    using Limits = std::numeric_limits<std::int32_t>;
    // Both extremes of int32 and their neighbours, around -1, 0 and 1.
    std::vector<std::int32_t> records = {Limits::min(), Limits::min() + 1, -150,         -1, 0, 1,
                                         1000,          Limits::max() - 1, Limits::max()};
    // The fixed seed gives the same 20 values on every run; the cast turns draws above INT32_MAX
    // into negatives, so both signs are covered.
    std::mt19937 random(3);
    for (int i = 0; i < 20; ++i) records.push_back(static_cast<std::int32_t>(random()));
    for (const std::int32_t record : records) {
        store.WriteRecord(record);
        EXPECT_EQ(store.ReadRecord(), record);
        // Qt's own reader must also see the plain decimal text, so the file stays in the form
        // QSettings writes.
        EXPECT_EQ(QtReads(), QString::fromStdString(DecimalText(record)));
    }
}

// Records of one length in quick succession: each must be seen, however close the writes come.
TEST_F(StoreTest, EachWriteIsSeenByTheNextRead) {
    for (int i = 0; i < 100; ++i) {
        // This alternates 1000 and 2000 (i=0 gives 1000, i=1 gives 2000), so the file's size never
        // changes between writes. A read that reused its last result whenever size and time
        // matched would fail here.
        const std::int32_t record = 1000 + (i % 2) * 1000;
        store.WriteRecord(record);
        ASSERT_EQ(store.ReadRecord(), record) << "write " << i;
    }
}

TEST_F(StoreTest, WriteReplacesAValueOfAnyKind) {
    // A list stored by QSettings, which a plain number must replace.
    StoreValue(QStringList{"1", "2"});
    store.WriteRecord(5);
    EXPECT_EQ(store.ReadRecord(), 5);
}

// How a store typed by hand is encoded.
enum class Typed { Utf8, Utf8Bom, Utf16Le, Utf16Be };

// Plain UTF-8 is returned as is, the BOM case prefixes the three UTF-8 mark bytes, and both UTF-16
// kinds go through Utf16, which adds its own byte order mark.
QByteArray Encoded(Typed typed, const QByteArray& utf8) {
    if (typed == Typed::Utf8) return utf8;
    if (typed == Typed::Utf8Bom) return "\xEF\xBB\xBF" + utf8;
    return Utf16(QString::fromUtf8(utf8), typed == Typed::Utf16Be);
}

// A hand-typed store file and what reading it, and then raising it, must do.
struct TypedCase {
    const char* name;
    QByteArray contents;
    std::optional<std::int32_t> record;  // none: the store cannot be read
    QByteArray raised;                   // the store after a raise to 9999
    friend void PrintTo(const TypedCase& c, std::ostream* out) { *out << c.name; }
};

// A readable row: the raise puts 9999 in place of the record's first digits.
TypedCase Readable(const char* name, Typed typed, QByteArray text, std::int32_t record) {
    // contents is encoded before the replace below changes the local copy of text, so it keeps the
    // original digits.
    const QByteArray contents = Encoded(typed, text);
    const QByteArray digits = QByteArray::number(record);
    // Only the first occurrence of the digits is replaced. For "Quintel=5000\nQuintel=7000\n" that
    // is the first line, which is the one read, and 7000 stays. For -150 the sign is part of the
    // digits, giving "Quintel=9999".
    return {name, contents, record,
            Encoded(typed, text.replace(text.indexOf(digits), digits.size(), "9999"))};
}
TypedCase Unreadable(const char* name, const QByteArray& contents) {
    // Nothing may be written to an unreadable store, so the expected file after the raise is the
    // input itself.
    return {name, contents, std::nullopt, contents};
}

class TypedStoreTest : public StoreTest, public ::testing::WithParamInterface<TypedCase> {};

// A store that can be read is raised in its own encoding; one that cannot is never replaced.
TEST_P(TypedStoreTest, IsReadAndRaisedOrLeftAlone) {
    WriteStoreFile(GetParam().contents);
    GameState state;
    // 9999 is above every readable record in the table, so RaiseRecord must write.
    state.Credit = 9999;
    LoggingWindow window;
    // An empty message means no error is expected; an unreadable store must raise kStoreDamaged
    // from each of the three calls.
    const char* readError = GetParam().record ? "" : kStoreDamaged;
    // For an unreadable store the throw comes before the inner comparison runs, so only the
    // message is checked.
    EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(store.ReadRecord(), GetParam().record); }), readError);
    EXPECT_EQ(ErrorOf([&] { ShowRecordOnce(state, window, store); }), readError);
    EXPECT_EQ(ErrorOf([&] { RaiseRecord(state, window, store); }), readError);
    if (!GetParam().record) {
        // Even a direct write must refuse to replace a damaged store.
        EXPECT_EQ(ErrorOf([&] { store.WriteRecord(9999); }), kFailedToSetData);
    }
    // This compares byte for byte: a readable store gains 9999 in its own encoding and line
    // endings, and an unreadable one is unchanged.
    EXPECT_EQ(StoreContents(), GetParam().raised);
}

// The readable cases cover a store with no section, a key in any letter case with spaces around
// "=", a duplicate key where the first one wins, and lone carriage returns as line ends. The
// unreadable cases cover a zero byte, where the explicit length 25 (10 + 13 bytes of text, then
// the zero byte and a newline) keeps what a plain char pointer would cut off; a zero UTF-16 unit;
// UTF-16 whose first two bytes, the mark, are dropped by mid(2); the Latin1 case; and the lone
// surrogate case.
INSTANTIATE_TEST_SUITE_P(
    Stores, TypedStoreTest,
    ::testing::Values(
        Readable("Utf8ByteOrderMarkNoSection", Typed::Utf8Bom, "Quintel=5000\n", 5000),
        Readable("Utf16LittleEndian", Typed::Utf16Le, "Quintel=5000\r\n", 5000),
        Readable("Utf16BigEndian", Typed::Utf16Be, "; Grüße\n[General]\nQuintel=-150\n", -150),
        Readable("LowerCaseName", Typed::Utf8, "quintel=5000\n", 5000),
        Readable("UpperCaseNameWithSpaces", Typed::Utf8, "[General]\nQUINTEL = 5000\n", 5000),
        Readable("TwoValues", Typed::Utf8, "[General]\nQuintel=5000\nQuintel=7000\n", 5000),
        Readable("TwoValuesInUtf16", Typed::Utf16Le, "Quintel=5000\r\nquintel=7000\r\n", 5000),
        Readable("LoneCarriageReturns", Typed::Utf8, "[General]\rQuintel=5000\r[Sound]\rvolume=3\r",
                 5000),
        Readable("LoneCarriageReturnsNoSection", Typed::Utf16Be,
                 "Quintel=5000\rname=Anna\rsound=off\r", 5000),
        Unreadable("ZeroByte", QByteArray("[General]\nQuintel=5000\n\0\n", 25)),
        Unreadable("Utf16ZeroCharacter", Encoded(Typed::Utf16Le, "Quintel=5000\n") + '\0' + '\0'),
        Unreadable("Utf16WithoutByteOrderMark", Encoded(Typed::Utf16Le, "Quintel=5000\n").mid(2)),
        Unreadable("Latin1", "; f\xFCr Hans\n[General]\nQuintel=5000\n"),
        Unreadable("Utf16LoneSurrogate",
                   Encoded(Typed::Utf16Le, "Quintel=5000\n") + '\0' + '\xDC')),
    [](const auto& info) { return std::string(info.param.name); });

// Beyond the head that is read, the rewrite copies the store as it is.
TEST_F(StoreTest, RewriteOfALargeStoreKeepsAllOfIt) {
    // Each added key carries the current size, so no key repeats, and the loop stops once the text
    // reaches 200,000 bytes of UTF-8.
    QByteArray text = "[General]\r\nQuintel=5000\r\n";
    while (text.size() < 200'000) text += "k" + QByteArray::number(text.size()) + "=ä\r\n";
    WriteStoreFile(Encoded(Typed::Utf16Be, text));
    EXPECT_EQ(store.ReadRecord(), 5000);
    store.WriteRecord(6000);
    EXPECT_EQ(StoreContents(),
              Encoded(Typed::Utf16Be, text.replace(text.indexOf("5000"), 4, "6000")));
}

// These are the permission bits, including the setuid, setgid and sticky bits. It returns 0 when
// stat fails, so a missing path fails the comparison instead of reading garbage.
mode_t Mode(const QString& path) {
    struct stat info {};
    return ::stat(path.toLocal8Bit(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// The folders the store makes are the user's alone, and so is its lock file, which it holds
// open for reading and writing, as a lock on a network file system needs. A lock file that an
// earlier version left readable to everyone becomes the user's alone.
TEST_F(StoreTest, MadeFoldersAndTheLockArePrivate) {
    // Both a fully open and a closed umask are tried, with ConfigHome removed each time, so the
    // store must make the folders itself and the expected modes must come from the store, not from
    // the umask.
    for (const mode_t umask : {0000, 0077}) {
        QDir(ConfigHome()).removeRecursively();
        // umask returns the previous mask, which is put back before the checks.
        const mode_t old = ::umask(umask);
        EXPECT_TRUE(store.Exclusively([&] {
            store.WriteRecord(2500);
            // This is checked inside Exclusively, while the store still holds the lock file open.
            EXPECT_EQ(LockAccessMode(), O_RDWR);
        }));
        ::umask(old);
        EXPECT_EQ(Mode(ConfigHome()), 0700) << "umask " << umask;
        EXPECT_EQ(Mode(StoreFolder()), 0700) << "umask " << umask;
        EXPECT_EQ(Mode(StoreFolder() + "/Quintel.record.lock"), 0600) << "umask " << umask;
        EXPECT_EQ(store.ReadRecord(), 2500);
    }
    // The lock file is made readable to everyone; even an empty Exclusively must bring it back to
    // 0600.
    ASSERT_EQ(::chmod((StoreFolder() + "/Quintel.record.lock").toLocal8Bit(), 0644), 0);
    EXPECT_TRUE(store.Exclusively([] {}));
    EXPECT_EQ(Mode(StoreFolder() + "/Quintel.record.lock"), 0600);
}

// A store in the way of the record: a folder at the file cannot be read, a file at the folder
// holds no record and cannot be written.
struct UnwritableCase {
    const char* name;
    bool fileIsFolder;  // else the store's folder is a file
    // The message the first tick must raise.
    const char* tickError;
    // What the first tick leaves in label10.
    const char* shown;
    friend void PrintTo(const UnwritableCase& c, std::ostream* out) { *out << c.name; }
};

class UnwritableStoreTest : public StoreTest,
                            public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableStoreTest, FirstTickReportsTheFailureAndStaysUndone) {
    // A folder made at the file's own path.
    if (GetParam().fileIsFolder) {
        ASSERT_TRUE(QDir().mkpath(StoreFile()));
    } else {
        // An empty file takes the folder's name, so no folder can be made there; ConfigHome
        // already exists from SetUp.
        QFile file(StoreFolder());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(ErrorOf([&] { store.WriteRecord(2500); }), kFailedToSetData);

    GameState state;
    LoggingWindow window;
    // In the folder case the read fails with kFailedToGetData and "0" is shown. In the file case
    // the read finds nothing, so the tick shows the credit of a default GameState, which the case
    // expects to be "1000", and then fails to write it with kFailedToSetData.
    EXPECT_EQ(ErrorOf([&] { ShowRecordOnce(state, window, store); }), GetParam().tickError);
    EXPECT_EQ(window.label10, GetParam().shown);
    // RecordShown stays false, so a later tick tries again.
    EXPECT_FALSE(state.RecordShown);
    // Afterwards the folder still cannot be read, while the file case reads as an empty store
    // without error.
    EXPECT_EQ(ErrorOf([&] { store.ReadRecord(); }),
              GetParam().fileIsFolder ? kFailedToGetData : "");
}

INSTANTIATE_TEST_SUITE_P(
    Paths, UnwritableStoreTest,
    ::testing::Values(UnwritableCase{"StoreFileIsAFolder", true, kFailedToGetData, "0"},
                      UnwritableCase{"StoreFolderIsAFile", false, kFailedToSetData, "1000"}),
    [](const auto& info) { return std::string(info.param.name); });

struct TickCase {
    const char* name;
    // none: no store file at all.
    std::optional<QString> stored;
    std::int32_t credit;
    std::string shown;
    std::int32_t record;  // stored afterwards
    // Whether the first tick changed the store file's bytes.
    bool written;
    friend void PrintTo(const TickCase& c, std::ostream* out) { *out << c.name; }
};

class FirstTickTest : public StoreTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(FirstTickTest, ShowsTheRecordOrStartsIt) {
    if (GetParam().stored) StoreValue(*GetParam().stored);
    // This is empty when there is no store file, so any file made by the tick counts as written.
    const QByteArray before = StoreContents();
    GameState state;
    state.Credit = GetParam().credit;
    LoggingWindow window;

    ShowRecordOnce(state, window, store);
    EXPECT_EQ(window.label10, GetParam().shown);
    EXPECT_EQ(store.ReadRecord(), GetParam().record);
    EXPECT_EQ(StoreContents() != before, GetParam().written);
    EXPECT_TRUE(state.RecordShown);

    // Later ticks do nothing, whatever the store holds by then.
    store.WriteRecord(7);
    // The log is cleared so the check below sees only the second tick's calls.
    window.log.clear();
    ShowRecordOnce(state, window, store);
    EXPECT_TRUE(window.log.empty());
    // The second tick neither shows nor overwrites the 7 written in between.
    EXPECT_EQ(store.ReadRecord(), 7);
}

// A stored 0, empty text or letters all read 0 and count as no record: the tick writes the credit
// and shows it. Any other value, even -150 against a credit of 1000, is only shown and left as it
// is. With no store, a credit of 900 is written as is.
INSTANTIATE_TEST_SUITE_P(
    Stores, FirstTickTest,
    ::testing::Values(TickCase{"NoStore", std::nullopt, 1000, "1000", 1000, true},
                      TickCase{"DealBeforeTheTick", std::nullopt, 900, "900", 900, true},
                      TickCase{"Record", QString("2500"), 1000, "2500", 2500, false},
                      TickCase{"NegativeRecord", QString("-150"), 1000, "-150", -150, false},
                      TickCase{"ZeroText", QString("0"), 1000, "1000", 1000, true},
                      TickCase{"EmptyText", QString(""), 1000, "1000", 1000, true},
                      TickCase{"Letters", QString("abc"), 1000, "1000", 1000, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, FirstTickRaisesOnAValueOfTheWrongKindAndTriesAgainLater) {
    // A byte array is a value of the wrong kind, so reading it raises.
    StoreValue(QByteArray("12"));
    GameState state;
    LoggingWindow window;
    EXPECT_EQ(ErrorOf([&] { ShowRecordOnce(state, window, store); }), kInvalidDataType);
    EXPECT_FALSE(state.RecordShown);
    // A raising tick neither marks the record shown nor touches the window.
    EXPECT_TRUE(window.log.empty());

    // Once the value is readable, the next tick shows it and marks it shown.
    StoreValue(QString("2500"));
    ShowRecordOnce(state, window, store);
    EXPECT_EQ(window.label10, "2500");
    EXPECT_TRUE(state.RecordShown);
}

TEST_F(StoreTest, SettlementRaisesTheRecordOnlyWhenPassed) {
    GameState state;
    LoggingWindow window;
    store.WriteRecord(2500);

    // A credit equal to the record does not pass it, so nothing may be written.
    state.Credit = 2500;
    const QDateTime before = StoreModified();
    RaiseRecord(state, window, store);
    EXPECT_EQ(window.label10, "2500");  // what the store holds, unchanged
    // An unchanged time shows the file was not rewritten.
    EXPECT_EQ(StoreModified(), before);

    state.Credit = 2550;
    RaiseRecord(state, window, store);
    EXPECT_EQ(window.label10, "2550");
    // A credit of 2550 passes 2500, so both the label and Qt's own reading show the new record.
    EXPECT_EQ(QtReads(), "2550");
}

TEST_F(StoreTest, SettlementLeavesAValueOfTheWrongKindAlone) {
    StoreValue(QByteArray("12"));
    GameState state;
    state.Credit = 2550;
    LoggingWindow window;
    EXPECT_EQ(ErrorOf([&] { RaiseRecord(state, window, store); }), kInvalidDataType);
    EXPECT_TRUE(window.log.empty());
    // The byte array is still there as Qt stored it, so the failed settlement wrote nothing.
    EXPECT_EQ(QtReads(), QByteArray("12"));
}

// What a copy of the game killed at the wrong moment leaves beside the store.
struct LeftLockCase {
    const char* name;
    // The name of the file left in the store folder.
    const char* lockFile;
    bool emptyFile;  // else a copy is killed while it holds the lock
    friend void PrintTo(const LeftLockCase& c, std::ostream* out) { *out << c.name; }
};

class LeftLockTest : public StoreTest, public ::testing::WithParamInterface<LeftLockCase> {};

TEST_P(LeftLockTest, DoesNotStopTheRecord) {
    store.WriteRecord(2500);
    const QString lock = StoreFolder() + "/" + GetParam().lockFile;
    if (GetParam().emptyFile) {
        QFile file(lock);
        // Opening for writing is enough to leave an empty file at that name.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    } else {
        QProcess copy;
        // The helper copy is expected to crash while it holds the lock, leaving the lock file
        // behind; on failure its error output is printed.
        copy.start(RECORD_HELPER, {"die-holding-lock"});
        ASSERT_TRUE(copy.waitForFinished(30000));
        ASSERT_EQ(copy.exitStatus(), QProcess::CrashExit) << copy.readAllStandardError().data();
    }
    ASSERT_TRUE(QFile::exists(lock));

    GameState state;
    state.Credit = 2550;
    LoggingWindow window;
    // The leftover file must not stop the raise.
    RaiseRecord(state, window, store);
    EXPECT_EQ(store.ReadRecord(), 2550);
    // The lock file stays for the next copy; what another program left is left alone.
    QStringList entries{"Quintel.conf", "Quintel.record.lock", GetParam().lockFile};
    // When the leftover has the store's own lock name, it counts once. EmptyWriteLock expects
    // three names, with Quintel.conf.lock left in place.
    entries.removeDuplicates();
    // This sorts to the same name order as StoreFolderEntries.
    entries.sort();
    EXPECT_EQ(StoreFolderEntries(), entries);
}

INSTANTIATE_TEST_SUITE_P(
    Locks, LeftLockTest,
    ::testing::Values(LeftLockCase{"EmptyStepLock", "Quintel.record.lock", true},
                      LeftLockCase{"EmptyWriteLock", "Quintel.conf.lock", true},
                      LeftLockCase{"StepLockOfAKilledCopy", "Quintel.record.lock", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, LockOfARunningCopyIsNotBroken) {
    store.WriteRecord(2500);
    // A second descriptor opened in this same process holds the lock exclusively. flock locks
    // belong to open file descriptions, so this one conflicts with the store's own.
    const int other = ::open((StoreFolder() + "/Quintel.record.lock").toLocal8Bit(),
                             O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(other, 0);
    // LOCK_NB makes the call fail at once instead of waiting if the lock is already taken.
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);

    bool ran = false;
    // Two refused attempts show that a refusal repeats, rather than the second attempt breaking
    // the lock.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(store.Exclusively([&] { ran = true; }));
    }
    EXPECT_FALSE(ran);
    ::close(other);
    // Closing the other descriptor releases its lock, so the step now runs.
    EXPECT_TRUE(store.Exclusively([&] { ran = true; }));
    EXPECT_TRUE(ran);
}

TEST_F(StoreTest, LockIsReleasedWhenTheStepFails) {
    // The step's own message passes through Exclusively unchanged.
    EXPECT_EQ(ErrorOf([&] { store.Exclusively([] { throw RecordError("step failed"); }); }),
              "step failed");
    // Only the lock file exists, so the failed step wrote no store.
    EXPECT_EQ(StoreFolderEntries(), QStringList{"Quintel.record.lock"});

    bool ran = false;
    // The next Exclusively runs its step, so the lock was released when the step threw.
    store.Exclusively([&] { ran = true; });
    EXPECT_TRUE(ran);
}

// Sets an environment variable, or unsets it for nullptr, for the length of a scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        value ? qputenv(name, value) : qunsetenv(name);
    }
    // The destructor puts back the old value, or unsets the variable if it was unset before.
    ~ScopedVariable() { had_ ? qputenv(name_, old_) : qunsetenv(name_); }

private:
    // Only the pointer is kept, so the name's string must outlive this object.
    const char* name_;
    bool had_;
    QByteArray old_;
};

struct PlaceCase {
    const char* name;
    const char* configHome;  // nullptr: unset
    // nullptr unsets HOME too.
    const char* home;
    const char* folder;  // nullptr: the home in the password database
    friend void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }
};

// A plain parameterized test, since it only asks for the path and needs no store.
class StorePlaceTest : public ::testing::TestWithParam<PlaceCase> {};

// Never under the folder the game was started from.
TEST_P(StorePlaceTest, FollowsOnlyAbsoluteFolders) {
    // Both variables are changed for this test only and restored when it ends.
    const ScopedVariable configHome("XDG_CONFIG_HOME", GetParam().configHome);
    const ScopedVariable home("HOME", GetParam().home);
    // The password database's home for this user, which the store falls back to when neither
    // variable gives an absolute folder.
    const passwd* user = ::getpwuid(::getuid());
    ASSERT_NE(user, nullptr);
    const std::string folder =
        GetParam().folder ? GetParam().folder : std::string(user->pw_dir) + "/.config";
    EXPECT_EQ(RecordPlace(), folder + "/Orvell/Quintel.conf");
}

// An absolute XDG_CONFIG_HOME is used as it is. A relative or empty one is ignored in favour of
// HOME/.config, so "config" leads to /h/home/.config. A relative or absent HOME falls back to the
// password database's home.
INSTANTIATE_TEST_SUITE_P(
    Environments, StorePlaceTest,
    ::testing::Values(PlaceCase{"ConfigHome", "/c/config", "/h/home", "/c/config"},
                      PlaceCase{"RelativeConfigHome", "config", "/h/home", "/h/home/.config"},
                      PlaceCase{"EmptyConfigHome", "", "/h/home", "/h/home/.config"},
                      PlaceCase{"Home", nullptr, "/h/home", "/h/home/.config"},
                      PlaceCase{"RelativeHome", nullptr, "home", nullptr},
                      PlaceCase{"NoHome", nullptr, nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quintel::testkit
