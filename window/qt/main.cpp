// SPDX-License-Identifier: MIT
// Quintel's start-up: random source, application, window, event loop, and the end.
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdlib>

#include "application.h"
#include "card_pictures.h"
#include "main_window.h"
#include "random_source.h"
#include "record.h"
#include "record_worker.h"

namespace {

// Started outside a session (as root on a console, in a container), the game has no runtime
// folder, and Qt would warn on every start before making one in the temporary folder. It gets
// that folder, the user's own, here instead; Qt still checks its owner and mode.
void GiveRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    const QByteArray folder =
        QFile::encodeName(QDir::tempPath()) + "/runtime-" + QByteArray::number(geteuid());
    mkdir(folder.constData(), 0700);  // there already from an earlier start
    qputenv("XDG_RUNTIME_DIR", folder);
}

// The window while its event loop runs. When the display goes away (the session ends), Qt ends
// the program from the loop by exit(1): the record's steps then get the time a close gives them.
quintel::TForm1* running = nullptr;

}  // namespace

int main(int argc, char* argv[]) {
    GiveRuntimeFolder();
    quintel::ClockRandom random;  // seeded here, before the application object exists
    QApplication app(argc, argv);
    quintel::SetUpApplication();
    quintel::SettingsRecordStore store;
    quintel::RecordWorker record(store);  // the record's steps, beside the window; outlives it
    quintel::CardPictures pictures;       // decoded by the window as the cards are dealt
    quintel::TForm1 Form1(random, record, pictures);
    quintel::CloseOnSignals(Form1);
    running = &Form1;
    std::atexit([] {
        if (running != nullptr) running->FinishRecord(EXIT_FAILURE);
    });
    Form1.show();
    const int code = quintel::ExitCode(app.exec());
    running = nullptr;
    Form1.FinishRecord(code);
    quintel::EndBySignal();
    return code;
}
