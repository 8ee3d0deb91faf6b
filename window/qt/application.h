// SPDX-License-Identifier: MIT
// What every Quintel process sets up once, right after creating its application object.
#pragma once

#include <QString>

class QMessageBox;
class QWidget;

namespace quintel {

// Names and the font.
void SetUpApplication();

// Whether the face the layout was drawn for is installed: MS Sans Serif, or FreeSans with the
// same widths. Without it the window fits the system's sans-serif face to its places.
bool HasLayoutFont();

// The error report: message, its explanation under it, the application's title, an error
// icon and OK. It deletes itself when closed; the caller shows it.
QMessageBox* NewErrorReport(QWidget* parent, const QString& message);

// Closes window, as the player's close does, when SIGTERM, SIGHUP or SIGINT arrives, so that a
// write of the record in flight gets the time a close gives it; a signal ignored at the start
// stays ignored. The handler only notes the signal and writes to a pipe that the event loop
// watches. Call once, before the loop runs.
void CloseOnSignals(QWidget& window);

// The program's exit code once the event loop has ended with code: 128 and the number of the
// signal that closed the window, as a shell gives it, or code when none came.
int ExitCode(int code);
// Once the record's steps are finished: ends the program by the signal that closed the window,
// as that signal would have; returns when none came.
void EndBySignal();

}  // namespace quintel
