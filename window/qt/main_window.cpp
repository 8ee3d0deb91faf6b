// SPDX-License-Identifier: MIT
// TForm1: the layout, the event bindings and the window operations of the game.
#include "main_window.h"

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
#include <cstdlib>
#include <exception>

#include "application.h"
#include "best_hold.h"
#include "card_places.h"
#include "record.h"
#include "record_steps.h"
#include "round.h"
#include "rules_window.h"
#include "text_fit.h"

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
    if (event.key() == Qt::Key_Escape) return kKeyEscape;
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

TForm1::TForm1(RandomSource& random, RecordStore& record, CardPictures& pictures)
    : random_(random),
      pictures_(pictures),
      // A queued call runs in the window's event loop; Qt drops it when the window is gone.
      record_(
          record, *this,
          [this](RecordWorker::Call call) {
              QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
          },
          [this](const std::string& message) { Report(QString::fromStdString(message)); }) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Utf8(kWindowTitle));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    move(kWindowLeft, kWindowTop);
    setFixedSize(kClientWidth, kClientHeight);
    setBackgroundRole(QPalette::Button);
    // Children are drawn in the order they are created, each over the ones before, so the
    // frames' outlines lie over the card pictures; Qt's tab order, too, is the order of
    // creation. Every picture starts hidden in the parking place, where the deal takes them back.
    for (int n = 1; n <= 52; ++n) {
        images_[n - 1] =
            new TImage(this, QStringLiteral("Image%1").arg(n),
                       {kParkLeft, kParkTop, kImageWidth, kImageHeight}, Utf8(CardName(n)));
        images_[n - 1]->hide();
    }
    std::array<QWidget*, kControlCount> built;
    for (std::size_t i = 0; i < kControlCount; ++i) built[i] = Create(this, kControls[i]);
    const auto control = [&built]<typename T>(ControlId id, T*& member) {
        member = static_cast<T*>(built[static_cast<std::size_t>(id)]);
    };
    control(ControlId::Bevel1, Bevel1);
    control(ControlId::Bevel2, Bevel2);
    control(ControlId::Bevel3, Bevel3);
    control(ControlId::Bevel4, Bevel4);
    control(ControlId::Bevel5, Bevel5);
    control(ControlId::Bevel6, Bevel6);
    control(ControlId::Bevel7, Bevel7);
    control(ControlId::Label1, Label1);
    control(ControlId::Label2, Label2);
    control(ControlId::Label3, Label3);
    control(ControlId::Label4, Label4);
    control(ControlId::Label5, Label5);
    control(ControlId::Label6, Label6);
    control(ControlId::Label7, Label7);
    control(ControlId::Label8, Label8);
    control(ControlId::Label9, Label9);
    control(ControlId::Label10, Label10);
    control(ControlId::Button1, Button1);
    control(ControlId::CheckBox1, CheckBox1);
    control(ControlId::CheckBox2, CheckBox2);
    control(ControlId::CheckBox3, CheckBox3);
    control(ControlId::CheckBox4, CheckBox4);
    control(ControlId::CheckBox5, CheckBox5);
    control(ControlId::Button2, Button2);
    const auto reach = [&built](auto& controls, const auto& ids) {
        for (std::size_t i = 0; i < ids.size(); ++i) {
            controls[i] = static_cast<std::remove_reference_t<decltype(controls[i])>>(
                built[static_cast<std::size_t>(ids[i])]);
        }
    };
    reach(captions_, kCaptionControls);
    reach(controls_, kEnabledControls);
    reach(notices_, kNoticeControls);
    reach(frames_, kCardFrames);
    if (!HasLayoutFont()) FitFont();
    Button1->setFocus();

    Timer1 = new TTimer(this, "Timer1", kTimer1Interval);

    connect(Button1, &QPushButton::clicked, this, [this] { Dispatch(&TForm1::Button1Click); });
    connect(Button2, &QPushButton::clicked, this, [this] { Dispatch(&TForm1::Button2Click); });
    connect(Timer1, &QTimer::timeout, this, [this] { Dispatch(&TForm1::Timer1Timer); });
}

// Timer1 counts from the window's first frame on the screen: the disk work that its first tick
// sets off (the record store syncs its lock file) would otherwise compete with that frame. The
// card faces are checked just after that frame, which shows none. A paint of a window that is
// not shown, or not yet exposed, puts nothing on the screen.
void TForm1::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!drawn_ && windowHandle() != nullptr && windowHandle()->isExposed()) {
        drawn_ = true;
        Timer1->start();
        // A timer, unlike a posted call, fires in a later pass of the event loop, after the
        // frame has been sent to the window system.
        QTimer::singleShot(1, this, [this] {
            // The icon is not part of the first frame either. Read as the PNG it is: left to
            // guess the format, Qt loads every image plugin to ask it.
            QImageReader icon(QStringLiteral(":/icon/quintel.png"), "png");
            icon.setAutoDetectImageFormat(false);
            setWindowIcon(QPixmap::fromImage(icon.read()));
            LoadPictures();
        });
        connect(windowHandle(), &QWindow::screenChanged, this, &TForm1::LoadPictures);
    }
}

// Checks the faces at the scale of the window's screen and draws the cards in view anew at
// it. A damaged face ends the program with its report: the game never deals with it.
void TForm1::LoadPictures() {
    const qreal ratio = devicePixelRatioF();
    try {
        pictures_.Check(ratio);
    } catch (const std::exception& error) {
        report_ = ErrorReport(this, QString::fromUtf8(error.what()));
        connect(report_, &QDialog::finished, qApp, [] { QCoreApplication::exit(EXIT_FAILURE); });
        report_->open();
        return;
    }
    for (int n = 1; n <= 52; ++n) {
        if (Image(n)->isVisibleTo(this)) Image(n)->setPixmap(pictures_.Picture(n, ratio));
    }
}

void TForm1::Button1Click() { DealRound(state_, *this, random_); }

void TForm1::Button2Click() {
    FinishRound(state_, *this, record_);
    settled_ = state_.HandCategory;
    if (rules_) rules_->MarkSettled(settled_);
}

// The tick asks the worker for the step and the timer waits for its outcome. A step that failed
// stays undone and is asked for again after a pause that grows with every failure; a failure
// equal to the one reported last is kept quiet, so a retried step does not report the same
// failure over and over.
void TForm1::Timer1Timer() {
    Timer1->stop();
    record_.ShowRecordOnce(state_, [this](const std::string& error) {
        if (error.empty()) return;  // completed: from now on its ticks would do nothing
        Timer1->start(NextRetryMs(Timer1->interval()));
        const QString message = QString::fromStdString(error);
        if (message == timerReport_) return;
        timerReport_ = message;
        Report(message);
    });
}

// The one place the handlers run. An error escaping a handler ends it and is reported.
void TForm1::Dispatch(void (TForm1::*handler)()) {
    if (report_) return;  // the report is modal: only ticks get here, and they wait for it
    try {
        (this->*handler)();
    } catch (const std::exception& error) {
        Report(QString::fromUtf8(error.what()));
    }
}

// One report at a time: one that comes while another is open follows once it is closed.
void TForm1::Report(const QString& message) {
    if (report_) {
        waitingReports_.append(message);
        return;
    }
    report_ = ErrorReport(this, message);
    connect(report_, &QDialog::finished, this, [this] {
        report_ = nullptr;
        if (!waitingReports_.isEmpty()) Report(waitingReports_.takeFirst());
    });
    report_->open();
}

TCheckBox* TForm1::ExchangeBox(int box) const {
    return std::array{CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5}.at(box - 1);
}

std::array<TLabel*, 10> TForm1::Labels() const {
    return {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10};
}

// A click on a card, a digit key: what a click on the box does, and only while it could be
// clicked.
void TForm1::Toggle(int box) {
    if (ExchangeBox(box)->isEnabled()) ExchangeBox(box)->click();
}

// Ticks exactly the boxes of the cards that the best hold replaces, through the same clicks a
// player would make; the boxes are enabled only while the exchange is awaited.
void TForm1::Hint() {
    if (!ExchangeBox(1)->isEnabled()) return;
    const int keep = BestHold(state_);
    for (int k = 1; k <= kHandSize; ++k) {
        const bool replace = (keep & (1 << (k - 1))) == 0;
        if (ExchangeBox(k)->isChecked() != replace) ExchangeBox(k)->click();
    }
}

// Return and Enter press the focused button; on a box they press Tauschen, so that a round
// goes Return, digits, Return.
void TForm1::PressFocused() {
    QWidget* focused = focusWidget();
    if (dynamic_cast<TCheckBox*>(focused) != nullptr) focused = Button2;
    if (auto* button = dynamic_cast<TButton*>(focused); button != nullptr && button->isEnabled()) {
        button->click();
    }
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // A held key clicks once, as a held space bar does.
    const KeyCommand command =
        plain && !event->isAutoRepeat() ? CommandForKey(KeyCode(*event)) : KeyCommand{};
    switch (command.command) {
        case Command::Tick:
            return Toggle(command.box);
        case Command::Press:
            return PressFocused();
        case Command::Hint:
            return Hint();
        case Command::Rules:
            return rules_ ? CloseRules() : ShowRules();
        case Command::CloseRules:
            return CloseRules();
        case Command::NewGame:
            return NewGame();
        case Command::None:
            break;
    }
    QWidget::keyPressEvent(event);
}

// The pictures and frames let the mouse through to the window; a press and a release on the
// same card make a click on it, as they would on a box.
void TForm1::mousePressEvent(QMouseEvent* event) {
    pressedSlot_ = event->button() == Qt::LeftButton ? SlotAt(event->position().toPoint()) : 0;
    QWidget::mousePressEvent(event);
}

void TForm1::mouseReleaseEvent(QMouseEvent* event) {
    const int slot = pressedSlot_;
    pressedSlot_ = 0;
    if (slot != 0 && event->button() == Qt::LeftButton &&
        SlotAt(event->position().toPoint()) == slot) {
        Toggle(slot);
    }
    QWidget::mouseReleaseEvent(event);
}

// The hand slot whose frame holds the point; 0 for none.
int TForm1::SlotAt(QPoint point) const {
    for (int k = 1; k <= 5; ++k) {
        if (frames_[k - 1]->geometry().contains(point)) return k;
    }
    return 0;
}

// A card in a slot whose box can be ticked tells a screen reader that a click ticks it. Set only
// when it changes: every change is an event for the screen reader, and most cards keep none.
void TForm1::DescribeCard(TImage* image) {
    const int slot = image->isVisibleTo(this) ? SlotAt(image->pos()) : 0;
    const QString description =
        slot != 0 && ExchangeBox(slot)->isEnabled()
            ? Utf8(CardClickDescription(Described(kExchangeBoxes[slot - 1]).accessibleName))
            : QString();
    if (image->accessibleDescription() != description) image->setAccessibleDescription(description);
}

// Beside the game, never over it, and without blocking it: the game plays on while the pay table
// is in view.
void TForm1::ShowRules() {
    rules_ = new RulesWindow(this, QString::fromStdString(RecordPlace()));
    rules_->setAttribute(Qt::WA_DeleteOnClose);
    rules_->MarkSettled(settled_);
    rules_->PlaceBeside(frameGeometry(), screen()->availableGeometry());
    rules_->show();
    // Where the window system makes every new window active, the game takes its keys back.
    activateWindow();
}

void TForm1::CloseRules() {
    if (rules_) rules_->close();
}

// A lost game is shown by its notice; at any other time F2 does nothing.
void TForm1::NewGame() {
    if (!Label8->isVisibleTo(this)) return;
    StartNewRun(state_, *this);
    settled_ = -1;
    if (rules_) rules_->MarkSettled(settled_);
    Button1->setFocus();
}

// The layout was drawn for a face that is missing here: the texts are set in the system's
// sans-serif face at the largest size at which they all fit their places (text_fit.h).
void TForm1::FitFont() {
    QFont fitted = font();
    const FittedFont fit = quintel::FitFont(
        1,
        [&fitted](int, int pixels) -> MeasureText {
            fitted.setPixelSize(pixels);
            return [metrics = QFontMetrics(fitted)](std::string_view text) {
                const QRect ink = metrics.tightBoundingRect(Utf8(text));
                return TextExtent{ink.left(), metrics.ascent() + ink.top(), ink.right() + 1,
                                  metrics.ascent() + ink.bottom() + 1};
            };
        },
        [](int pixels) { return pixels; }, style()->pixelMetric(QStyle::PM_ButtonMargin));
    fitted.setPixelSize(fit.pixels);
    setFont(fitted);
    for (TLabel* label : Labels()) label->SetCaption(label->text());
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
    if (visible) image->setPixmap(pictures_.Picture(n, devicePixelRatioF()));
    image->setVisible(visible);
    if (!visible) image->clear();
    DescribeCard(image);
}

void TForm1::SetCaption(Caption label, std::string_view text) {
    captions_[static_cast<std::size_t>(label)]->SetCaption(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void TForm1::SetEnabled(Control control, bool enabled) {
    controls_[static_cast<std::size_t>(control)]->setEnabled(enabled);
    if (control >= Control::CheckBox1) {
        for (TImage* image : images_) DescribeCard(image);
    }
}

void TForm1::SetVisible(Notice label, bool visible) {
    notices_[static_cast<std::size_t>(label)]->setVisible(visible);
}

bool TForm1::IsChecked(int box) const { return ExchangeBox(box)->isChecked(); }

void TForm1::Uncheck(int box) { ExchangeBox(box)->setChecked(false); }

}  // namespace quintel
