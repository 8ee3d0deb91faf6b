// SPDX-License-Identifier: MIT
// The yardstick for Quintel's start-up: the smallest Qt Widgets window, one label of text in
// the game's font, so that both pay for initialising the font database.
#include <QApplication>
#include <QFont>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("FreeSans"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    QApplication::setFont(font);
    QLabel label(QStringLiteral("Welche Karten sollen getauscht werden"));
    label.show();
    return app.exec();
}
