// SPDX-License-Identifier: MIT
// The main window's kinds of control over Qt widgets.
#include "controls.h"

#include <QPainter>

namespace quintel {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

namespace {

// The geometry is absolute in the parent's client area; no layout moves it afterwards.
void Place(QWidget& control, const QString& name, Bounds bounds) {
    control.setObjectName(name);
    control.setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
}

// Placed, named, and shown (a text) or enabled (a button, a box) as the description says.
void Build(QWidget& control, const ControlDescription& entry) {
    Place(control, FromUtf8(entry.name), entry.bounds);
    if (!entry.accessibleName.empty()) control.setAccessibleName(FromUtf8(entry.accessibleName));
    // Any other kind ignores `initially` and keeps Qt's default state.
    if (entry.kind == Kind::Text) control.setVisible(entry.initially);
    if (entry.kind == Kind::Button || entry.kind == Kind::CheckBox)
        control.setEnabled(entry.initially);
}

}  // namespace

TBevel::TBevel(QWidget* parent, const ControlDescription& entry) : QFrame(parent) {
    Build(*this, entry);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    // Clicks pass through the outline to the controls beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

TImage::TImage(QWidget* parent, const QString& name, Bounds bounds, const QString& accessibleName)
    : QLabel(parent) {
    Place(*this, name, bounds);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(accessibleName);
}

TLabel::TLabel(QWidget* parent, const ControlDescription& entry) : QLabel(parent) {
    Build(*this, entry);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Left to right, as QLabel draws a German text; shaped once and kept for the drawing.
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    line_.setTextOption(option);
    line_.setCacheEnabled(true);
    SetCaption(FromUtf8(entry.text));
}

// The caption is laid out as one unbounded line in the current font. The label is resized to that
// line's rounded natural width at its old height and position; for example, 47.6 pixels becomes
// 48.
void TLabel::SetCaption(const QString& caption) {
    setText(caption);
    line_.setText(caption);
    line_.setFont(font());
    line_.beginLayout();
    QTextLine line = line_.createLine();
    line.setPosition({0, 0});
    line_.endLayout();
    resize(qRound(line.naturalTextWidth()), height());
}

void TLabel::changeEvent(QEvent* event) {
    // The base class runs first, so font() already returns the new font when the caption is
    // measured again.
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) SetCaption(text());
}

void TLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(palette().brush(foregroundRole()), 1));
    // Draws the cached line at the origin, ignoring QLabel's own text drawing and alignment.
    line_.draw(&painter, {0, 0});
}

TButton::TButton(QWidget* parent, const ControlDescription& entry)
    : QPushButton(FromUtf8(entry.text), parent) {
    Build(*this, entry);
    // Not made the default button when it takes focus, so Enter does not press it merely for
    // having focus.
    setAutoDefault(false);
}

TCheckBox::TCheckBox(QWidget* parent, const ControlDescription& entry) : QCheckBox(parent) {
    Build(*this, entry);
}

// The whole rectangle counts as the button, not just the box.
bool TCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

TTimer::TTimer(QObject* parent, const QString& name, int intervalMs) : QTimer(parent) {
    setObjectName(name);
    // Only configured here: the timer does not run until it is started, and it repeats because
    // QTimer is not single-shot by default.
    setInterval(intervalMs);
}

}  // namespace quintel
