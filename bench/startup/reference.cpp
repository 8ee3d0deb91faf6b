// SPDX-License-Identifier: MIT
// The yardstick for Quintel's start-up: the smallest Qt Widgets window, one label of text in
// the game's font, so that both pay for initialising the font database.
// Usage: startup_reference [WIDTH HEIGHT]   (default: the label's own size)
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <cstdlib>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("FreeSans"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    QApplication::setFont(font);
    QLabel label(QStringLiteral("Welche Karten sollen getauscht werden"));
    // A window's first frame takes longer the larger it is; this shows how much of the
    // difference to the game is its size alone.
    if (argc == 3) label.resize(std::atoi(argv[1]), std::atoi(argv[2]));
    label.show();
    return app.exec();
}
