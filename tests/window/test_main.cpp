// SPDX-License-Identifier: MIT
// Runs the window tests in one application object set up as the program sets up its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "application.h"

int main(int argc, char* argv[]) {
    // The tests need no display, also when ctest lists them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Before anything reads settings: no test may touch the user's own record.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QApplication app(argc, argv);
    quintel::SetUpApplication();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
