// SPDX-License-Identifier: MIT
// The application's names and font, the error report, and the end on a signal.
#include "application.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QMessageBox>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

#include "controls.h"
#include "record.h"
#include "reports.h"
#include "style.h"

namespace quintel {

namespace {

int signalPipe[2] = {-1, -1};
volatile std::sig_atomic_t closingSignal = 0;

void OnSignal(int signal) {
    const int saved = errno;
    closingSignal = signal;
    const char byte = 0;
    [[maybe_unused]] const ssize_t wrote = ::write(signalPipe[1], &byte, 1);  // full: noted before
    errno = saved;
}

}  // namespace

void SetUpApplication() {
    QCoreApplication::setOrganizationName(QStringLiteral("Orvell"));
    QCoreApplication::setApplicationName(QStringLiteral("Quintel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUINTEL_VERSION));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quintel"));
    QGuiApplication::setDesktopFileName(QStringLiteral(QUINTEL_APP_ID));
    QApplication::setStyle(new ControlStyle);

    // The layout is measured in MS Sans Serif at 11 pixels. Where it is missing, FreeSans
    // has the same widths; fontconfig's own choice (DejaVu, Noto) is wider and cuts texts off.
    QFont::insertSubstitution(FromUtf8(kFontFace), QStringLiteral("FreeSans"));
    // Without either face the window is fitted to the system's sans-serif face instead.
    QFont font(FromUtf8(kFontFace));
    if (!HasLayoutFont()) {
        font.setFamily(QStringLiteral("sans-serif"));
        font.setStyleHint(QFont::SansSerif);
    }
    font.setPixelSize(kFontPixels);
    QApplication::setFont(font);
}

bool HasLayoutFont() {
    // Asked at start-up and by the window: looked up once, in the families that Qt lists for
    // its own match of the window's font anyway. hasFamily would also resolve each name as an
    // alias through fontconfig's substitution, which costs more than the rest of the start-up's
    // font work together. A family found at several foundries is listed as "Family [Foundry]".
    static const bool installed = [] {
        const QString faces[] = {QStringLiteral("FreeSans"), FromUtf8(kFontFace)};
        for (const QString& family : QFontDatabase::families()) {
            const QString name = family.section(QStringLiteral(" ["), 0, 0);
            for (const QString& face : faces) {
                if (name.compare(face, Qt::CaseInsensitive) == 0) return true;
            }
        }
        return false;
    }();
    return installed;
}

QMessageBox* NewErrorReport(QWidget* parent, const QString& message) {
    auto* box = new QMessageBox(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                                QString::fromStdString(WithPathBreaks(message.toStdString())),
                                QMessageBox::Ok, parent);
    box->setInformativeText(QString::fromStdString(
        WithPathBreaks(ReportExplanation(message.toStdString(), RecordPlace()))));
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

void CloseOnSignals(QWidget& window) {
    // Without the pipe the signals end the program at once, as they did.
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
        char bytes[16];
        while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        window.close();
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        struct sigaction old {};
        // nohup, or a shell's background job, ignores some: they stay ignored.
        if (::sigaction(signal, nullptr, &old) == 0 && old.sa_handler != SIG_IGN) {
            ::sigaction(signal, &action, nullptr);
        }
    }
}

int ExitCode(int code) { return closingSignal == 0 ? code : 128 + closingSignal; }

void EndBySignal() {
    const int signal = closingSignal;
    if (signal == 0) return;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace quintel
