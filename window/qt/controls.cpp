// SPDX-License-Identifier: MIT
// The main window's kinds of control over Qt widgets.
#include "controls.h"

namespace quintel {

QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

namespace {

void Place(QWidget& control, const QString& name, Bounds bounds) {
    control.setObjectName(name);
    control.setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
}

// Placed, named, and shown (a text) or enabled (a button, a box) as the description says.
void Build(QWidget& control, const ControlSpec& spec) {
    Place(control, Utf8(spec.name), spec.bounds);
    if (!spec.accessibleName.empty()) control.setAccessibleName(Utf8(spec.accessibleName));
    if (spec.kind == Kind::Text) control.setVisible(spec.initially);
    if (spec.kind == Kind::Button || spec.kind == Kind::CheckBox)
        control.setEnabled(spec.initially);
}

}  // namespace

TBevel::TBevel(QWidget* parent, const ControlSpec& spec) : QFrame(parent) {
    Build(*this, spec);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

TImage::TImage(QWidget* parent, const QString& name, Bounds bounds, const QString& accessibleName)
    : QLabel(parent) {
    Place(*this, name, bounds);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(accessibleName);
}

TLabel::TLabel(QWidget* parent, const ControlSpec& spec) : QLabel(parent) {
    Build(*this, spec);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetCaption(Utf8(spec.text));
}

void TLabel::SetCaption(const QString& caption) {
    setText(caption);
    resize(fontMetrics().horizontalAdvance(caption), height());
}

TButton::TButton(QWidget* parent, const ControlSpec& spec) : QPushButton(Utf8(spec.text), parent) {
    Build(*this, spec);
    setAutoDefault(false);
}

TCheckBox::TCheckBox(QWidget* parent, const ControlSpec& spec) : QCheckBox(parent) {
    Build(*this, spec);
}

bool TCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

TTimer::TTimer(QObject* parent, const QString& name, int intervalMs) : QTimer(parent) {
    setObjectName(name);
    setInterval(intervalMs);
}

}  // namespace quintel
