// SPDX-License-Identifier: MIT
// What every Quintel process sets up once, right after creating its application object.
#pragma once

#include <QString>

class QMessageBox;
class QWidget;

namespace quintel {

// Names (which also place the stored record) and the font.
void SetUpApplication();

// The error report: message, the application's title, an error icon and OK. It deletes
// itself when closed; the caller shows it.
QMessageBox* ErrorReport(QWidget* parent, const QString& message);

}  // namespace quintel
