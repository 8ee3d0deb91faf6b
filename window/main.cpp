// SPDX-License-Identifier: MIT
// Quintel's start-up: random source, application, window, event loop.
#include <QApplication>
#include <QMessageBox>
#include <cstdlib>
#include <exception>
#include <future>

#include "application.h"
#include "card_pictures.h"
#include "main_window.h"
#include "random_source.h"
#include "record.h"

int main(int argc, char* argv[]) {
    quintel::ClockRandom random;  // seeded here, before the application object exists
    // The faces are decoded on the second core while the application starts.
    std::future<quintel::CardFaces> faces =
        std::async(std::launch::async, quintel::DecodeCardFaces);
    QApplication app(argc, argv);
    quintel::SetUpApplication();
    quintel::SettingsRecordStore record;

    quintel::CardPictures pictures;
    try {
        pictures = quintel::ToPictures(faces.get());
    } catch (const std::exception& error) {
        quintel::ErrorReport(nullptr, QString::fromUtf8(error.what()))->exec();
        return EXIT_FAILURE;
    }

    quintel::TForm1 Form1(random, record, pictures);
    Form1.show();
    return app.exec();
}
