// SPDX-License-Identifier: MIT
// What every Quintel process sets up once, right after creating its application object.
#pragma once

#include <QString>

class QMessageBox;
class QWidget;

namespace quintel {

// The one id of the program, its desktop entry and its metainfo.
inline constexpr char kAppId[] = "de.orvell.Quintel";

// Names (which also place the stored record), the font and the icon.
void SetUpApplication();

// The error report: message, the application's title, an error icon and OK. It deletes
// itself when closed; the caller shows it.
QMessageBox* ErrorReport(QWidget* parent, const QString& message);

}  // namespace quintel
