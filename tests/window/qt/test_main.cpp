// SPDX-License-Identifier: MIT
// Runs the window tests in one application object set up as the program sets up its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "application.h"

namespace {

// The screens of the offscreen platform as a file of its gives them; none: its one default.
#if defined(QUINTEL_TEST_SCREENS)
// Two screens side by side, the first, where windows open, of two device pixels to one.
constexpr const char* kScreens = R"({"screens": [
    {"name": "Double", "x": 0, "y": 0, "width": 1600, "height": 1200, "dpr": 2},
    {"name": "Normal", "x": 1600, "y": 0, "width": 800, "height": 600, "dpr": 1}]})";
#elif defined(QUINTEL_SMALL_SCREEN)
// One screen of 640 x 400 of the window's pixels at two device pixels to one, a screen of
// 1280 x 800 at 200 %.
constexpr const char* kScreens = R"({"screens": [
    {"name": "Small", "x": 0, "y": 0, "width": 640, "height": 400, "dpr": 2}]})";
#else
constexpr const char* kScreens = nullptr;
#endif

}  // namespace

int main(int argc, char* argv[]) {
    // Before anything reads settings: no test may touch the user's own record.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    if (kScreens != nullptr) {
        QFile screens(config.filePath(QStringLiteral("screens.json")));
        if (!screens.open(QIODevice::WriteOnly) || screens.write(kScreens) < 0) return 1;
        screens.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toUtf8());
    } else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // The tests need no display, also when ctest lists them.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    quintel::SetUpApplication();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
