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
QMessageBox* ErrorReport(QWidget* parent, const QString& message);

}  // namespace quintel
