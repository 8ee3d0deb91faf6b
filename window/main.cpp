// SPDX-License-Identifier: MIT
// Quintel's start-up: random source, application, window, event loop.
#include <QApplication>
#include <QMessageBox>
#include <cstdlib>
#include <exception>

#include "application.h"
#include "card_pictures.h"
#include "main_window.h"
#include "random_source.h"
#include "record.h"

int main(int argc, char* argv[]) {
    quintel::ClockRandom random;  // seeded here, before the application object exists
    QApplication app(argc, argv);
    quintel::SetUpApplication();
    quintel::SettingsRecordStore record;

    quintel::CardPictures pictures;
    try {
        pictures = quintel::LoadCardPictures();
    } catch (const std::exception& error) {
        quintel::ErrorReport(nullptr, QString::fromUtf8(error.what()))->exec();
        return EXIT_FAILURE;
    }

    quintel::TForm1 Form1(random, record, pictures);
    Form1.show();
    return app.exec();
}
