// SPDX-License-Identifier: MIT
// Runs the store's tests against settings folders of their own, never the player's, in an
// application object whose event loop the window's steps can run in.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    // The folders the tests make are nobody else's to write to, as a player's are: the store
    // writes in no other.
    ::umask(022);
    // Set before the first QSettings, which reads these once per process.
    const QTemporaryDir home;
    if (!home.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", home.filePath("system").toLocal8Bit());
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
