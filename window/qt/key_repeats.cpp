// SPDX-License-Identifier: MIT
// Held keys, told apart from new presses.
#include "key_repeats.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace quintel {

namespace {

bool AskServerToMarkRepeats(Display* display);

}  // namespace

KeyRepeats::KeyRepeats() {
    if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        x11 != nullptr && x11->display() != nullptr) {
        serverMarks_ = AskServerToMarkRepeats(x11->display());
    }
    qApp->installEventFilter(this);
}

bool KeyRepeats::Repeated(const QKeyEvent& press) const {
    // A press that reached no window first was sent to the widget itself, as tests send them.
    return &press == press_ ? repeated_ : press.isAutoRepeat();
}

// Seen as each window receives it, before it goes on to the window's widgets.
bool KeyRepeats::eventFilter(QObject* watched, QEvent* event) {
    // Released while another program has the keys, a key is never seen to go up.
    if (event->type() == QEvent::ApplicationStateChange &&
        QGuiApplication::applicationState() != Qt::ApplicationActive) {
        down_.clear();
    }
    if (!watched->isWindowType()) return false;
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        press_ = event;
        repeated_ = serverMarks_ ? !down_.insert(key.nativeScanCode()).second : key.isAutoRepeat();
    } else if (event->type() == QEvent::KeyRelease) {
        down_.erase(static_cast<const QKeyEvent&>(*event).nativeScanCode());
    }
    return false;
}

}  // namespace quintel

// Last: X11's headers define names that Qt's use (KeyPress, None).
#include <X11/XKBlib.h>

namespace quintel {
namespace {

bool AskServerToMarkRepeats(Display* display) {
    Bool supported = False;
    return XkbSetDetectableAutoRepeat(display, True, &supported) && supported;
}

}  // namespace
}  // namespace quintel
