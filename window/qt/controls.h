// SPDX-License-Identifier: MIT
// The kinds of control the main window is built from, as thin layers over Qt widgets.
#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTextLayout>
#include <QTimer>

#include "layout.h"

namespace quintel {

// The description's UTF-8 texts as Qt holds them.
QString FromUtf8(std::string_view text);

// Each control but the picture is built from its description: its designer name, its bounds
// in client-area pixels, its text, its screen-reader name and whether it starts shown or enabled.

// A sunken outline that never changes; what lies under it shows through its inside.
class TBevel : public QFrame {
public:
    TBevel(QWidget* parent, const ControlDescription& entry);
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
    TLabel(QWidget* parent, const ControlDescription& entry);
    void SetCaption(const QString& caption);

protected:
    // Drawn as QLabel draws its text, from the line its width was measured on: each caption is
    // shaped once, not once to be measured and again at every drawing.
    void paintEvent(QPaintEvent* event) override;
    // Measured anew in a new font.
    void changeEvent(QEvent* event) override;

private:
    QTextLayout line_;
};

// A push button; "&" in its caption marks the Alt mnemonic, which works only while enabled.
class TButton : public QPushButton {
public:
    TButton(QWidget* parent, const ControlDescription& entry);
};

// A two-state check box without a caption: only the box, at the control's left end. A click
// anywhere on the control toggles it, as it would if it had a caption to click on.
class TCheckBox : public QCheckBox {
public:
    explicit TCheckBox(QWidget* parent, const ControlDescription& entry);

protected:
    bool hitButton(const QPoint& pos) const override;
};

// A repeating timer; it counts once started.
class TTimer : public QTimer {
public:
    TTimer(QObject* parent, const QString& name, int intervalMs);
};

}  // namespace quintel
