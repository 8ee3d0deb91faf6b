// SPDX-License-Identifier: MIT
// The application's names and font, and the error report.
#include "application.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QMessageBox>

#include "record.h"
#include "reports.h"
#include "style.h"

namespace quintel {

void SetUpApplication() {
    QCoreApplication::setOrganizationName(QStringLiteral("Orvell"));
    QCoreApplication::setApplicationName(QStringLiteral("Quintel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUINTEL_VERSION));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quintel"));
    QGuiApplication::setDesktopFileName(QStringLiteral(QUINTEL_APP_ID));
    QApplication::setStyle(new ControlStyle);

    // The layout is measured in MS Sans Serif at 11 pixels. Where it is missing, FreeSans
    // has the same widths; fontconfig's own choice (DejaVu, Noto) is wider and cuts texts off.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("FreeSans"));
    // Without either face the window is fitted to the system's sans-serif face instead.
    QFont font(QStringLiteral("MS Sans Serif"));
    if (!HasLayoutFont()) {
        font.setFamily(QStringLiteral("sans-serif"));
        font.setStyleHint(QFont::SansSerif);
    }
    font.setPixelSize(11);
    QApplication::setFont(font);
}

bool HasLayoutFont() {
    // Asked at start-up and by the window: looked up once. FreeSans first, since every look-up
    // asks fontconfig anew and a Linux machine is far more likely to have it.
    static const bool installed = QFontDatabase::hasFamily(QStringLiteral("FreeSans")) ||
                                  QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"));
    return installed;
}

QMessageBox* ErrorReport(QWidget* parent, const QString& message) {
    auto* box = new QMessageBox(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                                message, QMessageBox::Ok, parent);
    box->setInformativeText(
        QString::fromStdString(ReportExplanation(message.toStdString(), RecordPlace())));
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

}  // namespace quintel
