// SPDX-License-Identifier: MIT
// The main window's kinds of control over Qt widgets.
#include "controls.h"

namespace quintel {

namespace {

void Place(QWidget& control, const QString& name, Bounds bounds) {
    control.setObjectName(name);
    control.setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
}

}  // namespace

TBevel::TBevel(QWidget* parent, const QString& name, Bounds bounds, const QString& accessibleName)
    : QFrame(parent) {
    Place(*this, name, bounds);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(accessibleName);
}

TImage::TImage(QWidget* parent, const QString& name, Bounds bounds, const QString& accessibleName)
    : QLabel(parent) {
    Place(*this, name, bounds);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(accessibleName);
}

TLabel::TLabel(QWidget* parent, const QString& name, int left, int top, const QString& caption)
    : QLabel(parent) {
    Place(*this, name, {left, top, 0, 13});
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetCaption(caption);
}

void TLabel::SetCaption(const QString& caption) {
    setText(caption);
    resize(fontMetrics().horizontalAdvance(caption), height());
}

TButton::TButton(QWidget* parent, const QString& name, Bounds bounds, const QString& caption)
    : QPushButton(caption, parent) {
    Place(*this, name, bounds);
    setAutoDefault(false);
}

TCheckBox::TCheckBox(QWidget* parent, const QString& name, Bounds bounds,
                     const QString& accessibleName)
    : QCheckBox(parent) {
    Place(*this, name, bounds);
    setAccessibleName(accessibleName);
}

bool TCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

TTimer::TTimer(QObject* parent, const QString& name, int intervalMs) : QTimer(parent) {
    setObjectName(name);
    setInterval(intervalMs);
}

}  // namespace quintel
