// SPDX-License-Identifier: MIT
// Runs the window tests in one application object set up as the program sets up its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "application.h"

int main(int argc, char* argv[]) {
    // Before anything reads settings: no test may touch the user's own record.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
#ifdef QUINTEL_TEST_SCREENS
    // Two screens side by side, the first, where windows open, of two device pixels to one.
    QFile screens(config.filePath(QStringLiteral("screens.json")));
    if (!screens.open(QIODevice::WriteOnly) || screens.write(R"({"screens": [
            {"name": "Double", "x": 0, "y": 0, "width": 1600, "height": 1200, "dpr": 2},
            {"name": "Normal", "x": 1600, "y": 0, "width": 800, "height": 600, "dpr": 1}]})") < 0) {
        return 1;
    }
    screens.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toUtf8());
#else
    // The tests need no display, also when ctest lists them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QApplication app(argc, argv);
    quintel::SetUpApplication();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
