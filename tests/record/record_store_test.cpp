// SPDX-License-Identifier: MIT
// The store in the settings file: what it reads, what it writes, its errors, its lock, and the
// first timer tick and the settlement on it.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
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
#include "record.h"
#include "round.h"
#include "record_testing.h"

namespace quintel::testing {
namespace {

QDateTime StoreModified() { return QFileInfo(StoreFile()).lastModified(); }

// What QSettings itself reads from the store, independent of the code under test.
QVariant QtReads() {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Orvell", "Quintel");
    return settings.value("Quintel");
}

struct ValueCase {
    const char* name;
    QVariant value;
    std::optional<std::int32_t> record;  // none: the value is of the wrong kind
    friend void PrintTo(const ValueCase& c, std::ostream* out) { *out << c.name; }
};

class StoredValueTest : public StoreTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(StoredValueTest, ReadsAsRecordOrRaises) {
    StoreValue(GetParam().value);
    if (GetParam().record) {
        EXPECT_EQ(ReadRecord(), *GetParam().record);
    } else {
        EXPECT_EQ(ErrorOf(ReadRecord), kInvalidType);
    }
}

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
                                           ValueCase{"List", QStringList{"1", "2"}, std::nullopt},
                                           ValueCase{"Point", QPoint(1, 2), std::nullopt},
                                           ValueCase{"Date", QDate(2026, 12, 16), std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, MissingRecordReadsAsNoneAndReadingCreatesNothing) {
    EXPECT_EQ(ReadRecord(), 0);
    EXPECT_TRUE(QDir(ConfigHome()).isEmpty());

    ASSERT_TRUE(QDir().mkpath(StoreFolder()));
    QFile file(StoreFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[General]\nOther=5\n");
    file.close();
    EXPECT_EQ(ReadRecord(), 0);
}

TEST_F(StoreTest, OnlyThePlayersOwnFileIsRead) {
    const QString text = "[General]\nQuintel=9000\n";
    for (const QString& path : {ConfigHome() + "/Orvell.conf", SystemConfig() + "/Orvell.conf",
                                SystemConfig() + "/Orvell/Quintel.conf"}) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
    EXPECT_EQ(ReadRecord(), 0);
}

TEST_F(StoreTest, EveryWrittenRecordReadsBack) {
    using Limits = std::numeric_limits<std::int32_t>;
    std::vector<std::int32_t> records = {Limits::min(), Limits::min() + 1, -150,         -1, 0, 1,
                                         1000,          Limits::max() - 1, Limits::max()};
    std::mt19937 random(3);
    for (int i = 0; i < 20; ++i) records.push_back(static_cast<std::int32_t>(random()));
    for (const std::int32_t record : records) {
        WriteRecord(record);
        EXPECT_EQ(ReadRecord(), record);
        EXPECT_EQ(QtReads(), QString::fromStdString(DecimalText(record)));
    }
}

// Records of one length in quick succession: each must be seen, however close the writes come.
TEST_F(StoreTest, EachWriteIsSeenByTheNextRead) {
    for (int i = 0; i < 100; ++i) {
        const std::int32_t record = 1000 + (i % 2) * 1000;
        WriteRecord(record);
        ASSERT_EQ(ReadRecord(), record) << "write " << i;
    }
}

TEST_F(StoreTest, WriteReplacesAValueOfAnyKind) {
    StoreValue(QStringList{"1", "2"});
    WriteRecord(5);
    EXPECT_EQ(ReadRecord(), 5);
}

struct UnwritableCase {
    const char* name;
    bool fileIsFolder;  // else the store's folder is a file
    friend void PrintTo(const UnwritableCase& c, std::ostream* out) { *out << c.name; }
};

class UnwritableStoreTest : public StoreTest,
                            public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableStoreTest, FirstTickShowsTheStartAndReportsTheFailedWrite) {
    if (GetParam().fileIsFolder) {
        ASSERT_TRUE(QDir().mkpath(StoreFile()));
    } else {
        QFile file(StoreFolder());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(ErrorOf([] { WriteRecord(2500); }), kFailedSet);

    GameState state;
    RecordingWindow window;
    SettingsRecordStore store;
    EXPECT_EQ(ErrorOf([&] { ShowRecordOnce(state, window, store); }), kFailedSet);
    EXPECT_EQ(window.label10, "1000");
    EXPECT_FALSE(state.RecordShown);
    EXPECT_EQ(ReadRecord(), 0);
}

INSTANTIATE_TEST_SUITE_P(Paths, UnwritableStoreTest,
                         ::testing::Values(UnwritableCase{"StoreFileIsAFolder", true},
                                           UnwritableCase{"StoreFolderIsAFile", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TickCase {
    const char* name;
    std::optional<QString> stored;
    std::int32_t credit;
    std::string shown;
    std::int32_t record;  // stored afterwards
    bool written;
    friend void PrintTo(const TickCase& c, std::ostream* out) { *out << c.name; }
};

class FirstTickTest : public StoreTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(FirstTickTest, ShowsTheRecordOrStartsIt) {
    if (GetParam().stored) StoreValue(*GetParam().stored);
    const QDateTime before = StoreModified();
    GameState state;
    state.Credit = GetParam().credit;
    RecordingWindow window;
    SettingsRecordStore store;

    ShowRecordOnce(state, window, store);
    EXPECT_EQ(window.label10, GetParam().shown);
    EXPECT_EQ(ReadRecord(), GetParam().record);
    EXPECT_EQ(StoreModified() != before, GetParam().written);
    EXPECT_TRUE(state.RecordShown);

    // Later ticks do nothing, whatever the store holds by then.
    WriteRecord(7);
    window.log.clear();
    ShowRecordOnce(state, window, store);
    EXPECT_TRUE(window.log.empty());
    EXPECT_EQ(ReadRecord(), 7);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, FirstTickTest,
    ::testing::Values(TickCase{"NoStore", std::nullopt, 1000, "1000", 1000, true},
                      TickCase{"DealBeforeTheTick", std::nullopt, 900, "1000", 900, true},
                      TickCase{"Record", QString("2500"), 1000, "2500", 2500, false},
                      TickCase{"NegativeRecord", QString("-150"), 1000, "-150", -150, false},
                      TickCase{"ZeroText", QString("0"), 1000, "1000", 1000, true},
                      TickCase{"EmptyText", QString(""), 1000, "1000", 1000, true},
                      TickCase{"Letters", QString("abc"), 1000, "1000", 1000, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, FirstTickRaisesOnAValueOfTheWrongKindAndTriesAgainLater) {
    StoreValue(QStringList{"1", "2"});
    GameState state;
    RecordingWindow window;
    SettingsRecordStore store;
    EXPECT_EQ(ErrorOf([&] { ShowRecordOnce(state, window, store); }), kInvalidType);
    EXPECT_FALSE(state.RecordShown);
    EXPECT_TRUE(window.log.empty());

    StoreValue(QString("2500"));
    ShowRecordOnce(state, window, store);
    EXPECT_EQ(window.label10, "2500");
    EXPECT_TRUE(state.RecordShown);
}

TEST_F(StoreTest, SettlementRaisesTheRecordOnlyWhenPassed) {
    SettingsRecordStore store;
    GameState state;
    RecordingWindow window;
    WriteRecord(2500);

    state.Credit = 2500;
    const QDateTime before = StoreModified();
    RaiseRecord(state, window, store);
    EXPECT_TRUE(window.log.empty());
    EXPECT_EQ(StoreModified(), before);

    state.Credit = 2550;
    RaiseRecord(state, window, store);
    EXPECT_EQ(window.label10, "2550");
    EXPECT_EQ(QtReads(), "2550");
}

TEST_F(StoreTest, SettlementLeavesAValueOfTheWrongKindAlone) {
    StoreValue(QStringList{"1", "2"});
    GameState state;
    state.Credit = 2550;
    RecordingWindow window;
    SettingsRecordStore store;
    EXPECT_EQ(ErrorOf([&] { RaiseRecord(state, window, store); }), kInvalidType);
    EXPECT_TRUE(window.log.empty());
    EXPECT_EQ(QtReads(), (QStringList{"1", "2"}));
}

// What a copy of the game killed at the wrong moment leaves beside the store.
struct LeftLockCase {
    const char* name;
    const char* lockFile;
    bool emptyFile;  // else a copy is killed while it holds the lock
    friend void PrintTo(const LeftLockCase& c, std::ostream* out) { *out << c.name; }
};

class LeftLockTest : public StoreTest, public ::testing::WithParamInterface<LeftLockCase> {};

TEST_P(LeftLockTest, DoesNotStopTheRecord) {
    WriteRecord(2500);
    const QString lock = StoreFolder() + "/" + GetParam().lockFile;
    if (GetParam().emptyFile) {
        QFile file(lock);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    } else {
        QProcess copy;
        copy.start(RECORD_HELPER, {"die-holding-lock"});
        ASSERT_TRUE(copy.waitForFinished(30000));
        ASSERT_EQ(copy.exitStatus(), QProcess::CrashExit) << copy.readAllStandardError().data();
    }
    ASSERT_TRUE(QFile::exists(lock));

    GameState state;
    state.Credit = 2550;
    RecordingWindow window;
    SettingsRecordStore store;
    RaiseRecord(state, window, store);
    EXPECT_EQ(ReadRecord(), 2550);
    EXPECT_EQ(StoreFolderEntries(), QStringList{"Quintel.conf"});
}

INSTANTIATE_TEST_SUITE_P(
    Locks, LeftLockTest,
    ::testing::Values(LeftLockCase{"EmptyStepLock", "Quintel.record.lock", true},
                      LeftLockCase{"EmptyWriteLock", "Quintel.conf.lock", true},
                      LeftLockCase{"StepLockOfAKilledCopy", "Quintel.record.lock", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, LockOfARunningCopyIsNotBroken) {
    WriteRecord(2500);
    QLockFile other(StoreFolder() + "/Quintel.record.lock");
    ASSERT_TRUE(other.tryLock(0));

    bool ran = false;
    SettingsRecordStore store;
    EXPECT_EQ(ErrorOf([&] { store.Exclusively([&] { ran = true; }); }),
              "Der Rekord ist gerade von einem anderen laufenden Quintel gesperrt.");
    EXPECT_FALSE(ran);
    EXPECT_TRUE(other.isLocked());
}

TEST_F(StoreTest, LockIsReleasedWhenTheStepFails) {
    SettingsRecordStore store;
    EXPECT_EQ(ErrorOf([&] { store.Exclusively([] { throw RecordError("step failed"); }); }),
              "step failed");
    EXPECT_TRUE(StoreFolderEntries().isEmpty());

    bool ran = false;
    store.Exclusively([&] { ran = true; });
    EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace quintel::testing
