// SPDX-License-Identifier: MIT
// TForm1 on Qt: the controls from the description, the events passed to the controller, and the
// toolkit's operations.
#include "main_window.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <exception>

#include "application.h"
#include "card_places.h"
#include "card_texts.h"
#include "record.h"
#include "rules_text.h"
#include "text_fit.h"
#include "window_placement.h"

namespace quintel {

namespace {

// The keys by the codes the window's description names them with.
char32_t KeyCode(const QKeyEvent& event) {
    if (event.key() >= Qt::Key_1 && event.key() <= Qt::Key_5) {
        return U'1' + static_cast<char32_t>(event.key() - Qt::Key_1);
    }
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return U'\r';
    if (event.key() == Qt::Key_H) return U'H';
    if (event.key() == Qt::Key_F1) return kKeyF1;
    if (event.key() == Qt::Key_F2) return kKeyF2;
    if (event.key() == Qt::Key_F3) return kKeyF3;
    if (event.key() == Qt::Key_Escape) return kKeyEscape;
    static constexpr std::pair<int, char32_t> kPageKeys[] = {
        {Qt::Key_Up, kKeyUp},       {Qt::Key_Down, kKeyDown},     {Qt::Key_Left, kKeyLeft},
        {Qt::Key_Right, kKeyRight}, {Qt::Key_PageUp, kKeyPageUp}, {Qt::Key_PageDown, kKeyPageDown},
        {Qt::Key_Home, kKeyHome},   {Qt::Key_End, kKeyEnd}};
    for (const auto& [qt, code] : kPageKeys) {
        if (event.key() == qt) return code;
    }
    return 0;
}

QWidget* Create(QWidget* parent, const ControlDescription& entry) {
    switch (entry.kind) {
        case Kind::Frame:
            return new TBevel(parent, entry);
        case Kind::Text:
            return new TLabel(parent, entry);
        case Kind::Button:
            return new TButton(parent, entry);
        case Kind::CheckBox:
            return new TCheckBox(parent, entry);
    }
    return nullptr;
}

}  // namespace

TForm1::TForm1(RandomSource& random, RecordService& record, CardPictures& pictures)
    : pictures_(pictures), controller_(*this, random, record) {
    setObjectName(QStringLiteral("Form1"));
    InstallAccess();
    setWindowTitle(FromUtf8(kWindowTitle));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(kClientWidth, kClientHeight);
    move(kWindowLeft, kWindowTop);
    PlaceOnScreen();
    setBackgroundRole(QPalette::Button);
    // Before the controls, which take the fitted font from the window as they are made: each
    // text is measured once, in the face it is drawn in.
    if (!HasLayoutFont()) FitFont();
    // Children are drawn in the order they are created, each over the ones before, so the
    // frames' outlines lie over the card pictures; Qt's tab order, too, is the order of
    // creation. Every picture starts hidden in the parking place, where the deal takes them back.
    for (int n = 1; n <= 52; ++n) {
        images_[n - 1] =
            new TImage(this, QStringLiteral("Image%1").arg(n),
                       {kParkLeft, kParkTop, kImageWidth, kImageHeight}, FromUtf8(CardName(n)));
        images_[n - 1]->hide();
    }
    for (std::size_t i = 0; i < kControlCount; ++i) controls_[i] = Create(this, kControls[i]);
#define QUINTEL_BIND(name, kind) name = Widget<Qt##kind>(ControlId::name);
    QUINTEL_CONTROLS(QUINTEL_BIND)
#undef QUINTEL_BIND

    Timer1 = new TTimer(this, "Timer1", kTimer1Interval);

    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
}

// The window's icon is set just after the first frame; the card faces are decoded only as they
// are dealt. A paint of a window that is not shown, or not yet exposed, puts nothing on the
// screen.
void TForm1::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (windowHandle() != nullptr && windowHandle()->isExposed() && controller_.FirstFrame()) {
        // Its frame, which the window system may add only now, must fit the screen too.
        PlaceOnScreen();
        // A timer, unlike a posted call, fires in a later pass of the event loop, after the
        // frame has been sent to the window system.
        QTimer::singleShot(1, this, [this] {
            // Read as the PNG it is: left to guess the format, Qt loads every image plugin to
            // ask it.
            QImageReader icon(QStringLiteral(":/icon/quintel.png"), "png");
            icon.setAutoDetectImageFormat(false);
            setWindowIcon(QPixmap::fromImage(icon.read()));
        });
        connect(windowHandle(), &QWindow::screenChanged, this, &TForm1::LoadPictures);
    }
}

// Where it stands, moved just enough to fit the free area of its screen.
void TForm1::PlaceOnScreen() {
    const QRect frame = frameGeometry();
    const QRect screen = this->screen()->availableGeometry();
    const Bounds placed = OnScreen({frame.left(), frame.top(), frame.width(), frame.height()},
                                   {screen.left(), screen.top(), screen.width(), screen.height()});
    if (placed.left != frame.left() || placed.top != frame.top()) move(placed.left, placed.top);
}

// Draws the cards in view anew at the scale of the window's screen.
void TForm1::LoadPictures() {
    for (int n = 1; n <= 52; ++n) {
        if (Image(n)->isVisibleTo(this)) ShowFace(n);
    }
}

// Card n's face at the scale of the window's screen. A damaged face leaves its card blank and
// ends the program with its report: the game is not played on with it.
void TForm1::ShowFace(int n) {
    try {
        Image(n)->setPixmap(pictures_.Picture(n, devicePixelRatioF()));
    } catch (const std::exception& error) {
        Image(n)->clear();
        controller_.ReportAndEnd(error.what());
    }
}

void TForm1::Button1Click() { controller_.Button1Click(); }

void TForm1::Button2Click() { controller_.Button2Click(); }

void TForm1::Timer1Timer() { controller_.Timer1Timer(); }

void TForm1::keyPressEvent(QKeyEvent* event) {
    const bool modified = (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier;
    if (!controller_.KeyDown(KeyCode(*event), modified, repeats_.Repeated(*event))) {
        QWidget::keyPressEvent(event);
    }
}

void TForm1::changeEvent(QEvent* event) {
    // The game has the keys while it is the active window itself: Qt counts it active also
    // while a window beside it is.
    if (event->type() == QEvent::ActivationChange) {
        if (QApplication::activeWindow() == this) {
            controller_.Activated();
        } else {
            controller_.Deactivated();
        }
    }
    QWidget::changeEvent(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // Asked of the closing and the key presses only: the other events come also while the window
    // is destroyed.
    if (event->type() == QEvent::Close) controller_.SideWindowClosed();
    if (event->type() != QEvent::KeyPress) return false;
    const char32_t key = KeyCode(*static_cast<QKeyEvent*>(event));
    return (watched == rules_ && controller_.RulesKeyDown(key)) ||
           (watched == analysis_ && controller_.AnalysisKeyDown(key));
}

// The pictures and frames let the mouse through to the window.
void TForm1::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    controller_.CardPressed(event->button() == Qt::LeftButton ? SlotAt(at.x(), at.y()) : 0);
    QWidget::mousePressEvent(event);
}

void TForm1::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    controller_.CardReleased(event->button() == Qt::LeftButton ? SlotAt(at.x(), at.y()) : 0);
    QWidget::mouseReleaseEvent(event);
}

std::optional<ControlId> TForm1::Focused() const {
    const auto found = std::find(controls_.begin(), controls_.end(), focusWidget());
    if (found == controls_.end()) return std::nullopt;
    return static_cast<ControlId>(found - controls_.begin());
}

// Where no window manager gives the keys on when a report or another window of the game
// closes, none has them, and where one makes every new window active, the window beside the game
// has them: the game takes them back. Asked for also while it is active, after any activation
// the window system has still to deliver.
void TForm1::Focus(std::optional<ControlId> control) {
    activateWindow();
    if (control) {
        Widget(*control)->setFocus();
    } else if (focusWidget() != nullptr) {
        focusWidget()->clearFocus();
    }
}

void TForm1::Click(ControlId control) { Widget<QAbstractButton>(control)->click(); }

void TForm1::StartTimer1(int intervalMs) { Timer1->start(intervalMs); }

void TForm1::StopTimer1() { Timer1->stop(); }

void TForm1::OpenReport(const std::string& message) {
    QMessageBox* report = NewErrorReport(this, QString::fromStdString(message));
    connect(report, &QDialog::finished, this, [this] { controller_.ReportClosed(); });
    report->open();
}

bool TForm1::RulesOpen() const { return rules_ && rules_->isVisible(); }

// Beside the game, never over it, and without blocking it: the game plays on while the pay table
// is in view.
void TForm1::OpenRules(int category) {
    rules_ = OpenPage(QStringLiteral("RulesWindow"),
                      [this](char32_t key) { return controller_.RulesKeyDown(key); });
    MarkRules(category);
    PlaceBeside(*rules_, analysis_);
    rules_->show();
}

void TForm1::CloseRules() {
    if (rules_) rules_->close();
}

void TForm1::MarkRules(int category) {
    if (rules_) rules_->Show(RulesPage(Rules(RecordPlace()), category, rules_->Measure()));
}

bool TForm1::AnalysisOpen() const { return analysis_ && analysis_->isVisible(); }

// Made with its fonts at the first F3, so that it adds nothing to the start.
void TForm1::OpenAnalysis(const AnalysisText& text) {
    analysis_ = OpenPage(QStringLiteral("AnalysisWindow"),
                         [this](char32_t key) { return controller_.AnalysisKeyDown(key); });
    ShowAnalysis(text);
    PlaceBeside(*analysis_, rules_);
    analysis_->show();
}

void TForm1::ShowAnalysis(const AnalysisText& text) {
    if (analysis_) analysis_->Show(AnalysisPage(text, analysis_->Measure()));
}

void TForm1::CloseAnalysis() {
    if (analysis_) analysis_->close();
}

void TForm1::ScrollPage(SideWindow window, PageScroll request) {
    PageWindow* page = window == SideWindow::Rules ? rules_ : analysis_;
    if (page != nullptr) page->Scroll(request);
}

PageWindow* TForm1::OpenPage(const QString& name, const std::function<bool(char32_t)>& keys) {
    auto* page =
        new PageWindow(this, name, [keys](const QKeyEvent& event) { return keys(KeyCode(event)); });
    page->setAttribute(Qt::WA_DeleteOnClose);
    page->installEventFilter(this);
    return page;
}

void TForm1::PlaceBeside(PageWindow& page, const QWidget* other) const {
    const QRect beside = other != nullptr && other->isVisible() ? other->frameGeometry() : QRect();
    page.PlaceBeside(frameGeometry(), beside.isNull() ? nullptr : &beside,
                     screen()->availableGeometry());
}

void TForm1::DescribeCard(int n, std::string_view description) {
    Image(n)->setAccessibleDescription(FromUtf8(description));
}

void TForm1::DescribeBox(int box, std::string_view description) {
    Widget(kExchangeBoxes[box - 1])->setAccessibleDescription(FromUtf8(description));
}

// Qt's screen-reader objects are a window's children in the order they are stacked in: each card
// goes just under the first frame, after the cards before it, which keeps it under every frame's
// outline as before.
void TForm1::ReadCardsInOrder(const std::array<int, kHandSize>& cards) {
    for (const int n : cards) {
        if (n != 0) Image(n)->stackUnder(Bevel1);
    }
    QAccessibleEvent reordered(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reordered);
}

// A queued call runs in the window's event loop; Qt drops it when the window is gone.
void TForm1::Post(RecordService::Call call) {
    QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
}

void TForm1::EndProgram(int code) { QCoreApplication::exit(code); }

// The layout was drawn for a face that is missing here: the texts are set in the system's
// sans-serif face at the largest size at which they all fit their places (text_fit.h).
void TForm1::FitFont() {
    QFont fitted = font();
    const FittedFont fit = quintel::FitFont(
        1,
        [&fitted](int, int pixels) -> MeasureText {
            fitted.setPixelSize(pixels);
            return [metrics = QFontMetrics(fitted)](std::string_view text) {
                const QRect ink = metrics.tightBoundingRect(FromUtf8(text));
                return TextExtent{ink.left(), metrics.ascent() + ink.top(), ink.right() + 1,
                                  metrics.ascent() + ink.bottom() + 1};
            };
        },
        [](int pixels) { return pixels; }, style()->pixelMetric(QStyle::PM_ButtonMargin));
    fitted.setPixelSize(fit.pixels);
    setFont(fitted);
    qWarning(
        "Quintel: Weder MS Sans Serif noch FreeSans ist installiert. Die Texte werden in %s "
        "mit %d Pixeln gesetzt.",
        qPrintable(QFontInfo(fitted).family()), fitted.pixelSize());
}

void TForm1::ShowCardPicture(std::uint16_t left, std::uint16_t top, std::uint8_t n, bool visible) {
    if (n < 1 || n > 52) return;
    TImage* image = Image(n);
    image->move(left, top);
    // A picture is decoded only while it is in view.
    if (visible) ShowFace(n);
    image->setVisible(visible);
    if (!visible) image->clear();
}

void TForm1::SetCaption(Caption label, std::string_view text) {
    Widget<TLabel>(kCaptionControls[static_cast<std::size_t>(label)])
        ->SetCaption(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

// Qt would hand the focus of a control it disables on to the next one Tab reaches, and that to
// the next as the game disables it too: it is left with none until the controller gives it.
void TForm1::SetEnabled(Control control, bool enabled) {
    QWidget* widget = Widget(kEnabledControls[static_cast<std::size_t>(control)]);
    if (!enabled && widget == focusWidget()) widget->clearFocus();
    widget->setEnabled(enabled);
}

void TForm1::SetVisible(Notice label, bool visible) {
    ShowText(kNoticeControls[static_cast<std::size_t>(label)], visible);
}

void TForm1::ShowText(ControlId text, bool shown) { Widget(text)->setVisible(shown); }

bool TForm1::IsChecked(int box) const {
    return Widget<TCheckBox>(kExchangeBoxes[box - 1])->isChecked();
}

void TForm1::Uncheck(int box) { Widget<TCheckBox>(kExchangeBoxes[box - 1])->setChecked(false); }

}  // namespace quintel
