// SPDX-License-Identifier: MIT
// Quintel's start-up: random source, application, window, event loop.
#include <QApplication>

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
    quintel::CardPictures pictures;  // decoded by the window once its first frame is up
    quintel::TForm1 Form1(random, record, pictures);
    Form1.show();
    const int code = app.exec();
    Form1.FinishRecord(code);
    return code;
}
