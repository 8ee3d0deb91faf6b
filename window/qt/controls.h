// SPDX-License-Identifier: MIT
// The kinds of control the main window is built from, as thin layers over Qt widgets.
#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTimer>

namespace quintel {

// Bounds in client-area pixels, as the window's layout gives them.
struct Bounds {
    int left;
    int top;
    int width;
    int height;
};

// A sunken outline that never changes; what lies under it shows through its inside.
class TBevel : public QFrame {
public:
    TBevel(QWidget* parent, const QString& name, Bounds bounds, const QString& accessibleName);
};

// A picture drawn at its own size at the control's top-left corner; the rest of the
// control shows the window's background. It starts without a picture.
class TImage : public QLabel {
public:
    TImage(QWidget* parent, const QString& name, Bounds bounds, const QString& accessibleName);
};

// One line of left-aligned text, 13 pixels high, whose width follows its text: a new caption
// keeps the left edge.
class TLabel : public QLabel {
public:
    TLabel(QWidget* parent, const QString& name, int left, int top, const QString& caption);
    void SetCaption(const QString& caption);
};

// A push button; "&" in its caption marks the Alt mnemonic, which works only while enabled.
class TButton : public QPushButton {
public:
    TButton(QWidget* parent, const QString& name, Bounds bounds, const QString& caption);
};

// A two-state check box without a caption: only the box, at the control's left end. A click
// anywhere on the control toggles it, as it would if it had a caption to click on.
class TCheckBox : public QCheckBox {
public:
    TCheckBox(QWidget* parent, const QString& name, Bounds bounds, const QString& accessibleName);

protected:
    bool hitButton(const QPoint& pos) const override;
};

// A repeating timer; it counts once started.
class TTimer : public QTimer {
public:
    TTimer(QObject* parent, const QString& name, int intervalMs);
};

}  // namespace quintel
