// SPDX-License-Identifier: MIT
// Which key press is a key held down, by the window system's own mark of it.
#pragma once

#include <QObject>
#include <set>

class QKeyEvent;

namespace quintel {

// On X11 a held key's repeats come, by default, as a release and a press each, and Qt tells them
// from a new press by finding the press already waiting in its queue: a press that comes a moment
// late reads as new, and two quick presses as one held. Asked to, the X server marks a repeat
// instead by sending no release before it; a press of a key that is still down is then a repeat.
// Elsewhere (where the server cannot, or on Wayland) Qt's own mark stands. Every key event of
// the program's windows is seen, so that a key pressed in a report or a window beside the game
// and held on into the game stays held.
class KeyRepeats : public QObject {
public:
    KeyRepeats();
    // Whether this press, which a window of the program just received, is a repeat.
    bool Repeated(const QKeyEvent& press) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool serverMarks_ = false;       // the X server sends no release between repeats
    std::set<quint32> down_;         // by native scan code, while serverMarks_
    const QEvent* press_ = nullptr;  // the press the windows received last, and whether it
    bool repeated_ = false;          // repeated a key that was down
};

}  // namespace quintel
