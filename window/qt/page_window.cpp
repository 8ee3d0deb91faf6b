// SPDX-License-Identifier: MIT
// A page beside the game in Qt's widgets: labels for its lines and paragraphs, a painted line
// for each row of its tables, in a scroll area over the button that closes the window.
#include "page_window.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <numeric>

#include "controls.h"
#include "style.h"
#include "window_placement.h"

namespace quintel {

namespace {

QFont Bold(QFont font) {
    font.setBold(true);
    return font;
}

// A screen reader meets a row as a text, read by its name; a window of the game's own, which Qt
// knows by no class of its own (the game's, a window beside it), as a frame named by its title,
// rather than as a pane.
QAccessibleInterface* Access(const QString&, QObject* object) {
    if (auto* line = dynamic_cast<PageLine*>(object)) {
        return new QAccessibleWidget(line, QAccessible::StaticText);
    }
    auto* window = qobject_cast<QWidget*>(object);
    if (window != nullptr && window->isWindow() &&
        window->metaObject() == &QWidget::staticMetaObject) {
        return new QAccessibleWidget(window, QAccessible::Window);
    }
    return nullptr;
}

// What is in view of a line left blank: kept in its room, and passed over by a screen reader.
void Blank(QWidget* widget, bool blank) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    widget->setVisible(!blank);
}

}  // namespace

void InstallAccess() {
    static const bool installed = (QAccessible::installFactory(Access), true);
    (void)installed;
}

PageLine::PageLine(QWidget* parent, const PageTable& table, int height)
    : QWidget(parent),
      columns_(table.columns),
      gap_(table.gap),
      inset_(table.inset),
      height_(height) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PageLine::Show(const PageRow& row) {
    row_ = row;
    setAccessibleName(FromUtf8(row.line));
    setAccessibleDescription(FromUtf8(row.description));
    setForegroundRole(row.marked ? QPalette::HighlightedText : QPalette::WindowText);
    setAutoFillBackground(row.marked);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, row.marked
                                           ? StrongHighlight(palette)
                                           : parentWidget()->palette().color(QPalette::Window));
    setPalette(palette);
    Blank(this, row.cells.empty());
    update();
}

QSize PageLine::sizeHint() const {
    int width = gap_ * static_cast<int>(columns_.size() - 1);
    for (const PageColumn& column : columns_) width += column.width;
    return {width, height_};
}

void PageLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    int left = 0;
    for (std::size_t c = 0; c < columns_.size() && c < row_.cells.size(); ++c) {
        const Qt::Alignment align =
            columns_[c].align == Align::Right ? Qt::AlignRight : Qt::AlignLeft;
        painter.drawText(QRect(left + inset_, 0, columns_[c].width - 2 * inset_, height()),
                         align | Qt::AlignVCenter, FromUtf8(row_.cells[c]));
        left += columns_[c].width + gap_;
    }
}

PageWindow::PageWindow(QWidget* parent, const QString& name,
                       std::function<bool(const QKeyEvent&)> keys)
    : QWidget(parent, Qt::Window), keys_(std::move(keys)), scroll_(new QScrollArea) {
    setObjectName(name);
    InstallAccess();
    // The focus stays in the game, which plays on by its keys while the page is in view.
    setAttribute(Qt::WA_ShowWithoutActivating);
    scroll_->setFrameShape(QFrame::NoFrame);
    // However small the room beside the game, the window fits it and scrolls.
    scroll_->setMinimumSize(1, 1);
    scroll_->installEventFilter(this);
    auto* button = new QPushButton;
    button->setDefault(true);
    connect(button, &QPushButton::clicked, this, &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll_);
    layout->addWidget(button, 0, Qt::AlignRight);
}

PageMeasure PageWindow::Measure() const {
    return {[plain = QFontMetrics(font()), bold = QFontMetrics(Bold(font()))](
                const std::string& text, bool heading) {
                // As a label measures its text: whole pixels, rounded up.
                return (heading ? bold : plain)
                    .boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), Qt::AlignLeft,
                                  FromUtf8(text))
                    .width();
            },
            [](int pixels) { return pixels; }};
}

void PageWindow::Show(const Page& page) {
    setWindowTitle(FromUtf8(page.title));
    if (sheet_ == nullptr || !SameShape(shown_, page)) Build(page);
    shown_ = page;
    static_cast<QPushButton*>(layout()->itemAt(1)->widget())->setText(FromUtf8(page.close));
    auto line = lines_.begin();
    auto row = rows_.begin();
    for (const PageBlock& block : page.blocks) {
        if (block.kind != BlockKind::Table) {
            QLabel* label = *line++;
            label->setText(FromUtf8(block.text));
            // Set apart from the text, so that the name changes, and is announced, with it.
            if (block.announced) label->setAccessibleName(FromUtf8(block.text));
            if (block.kind == BlockKind::Line) Blank(label, block.text.empty());
            continue;
        }
        for (int r = 0; r < block.table.room; ++r, ++row) {
            (*row)->Show(r < static_cast<int>(block.table.rows.size()) ? block.table.rows[r]
                                                                       : PageRow{});
        }
    }
}

// The page's widgets, top to bottom, each the gap of its block below the one before.
void PageWindow::Build(const Page& page) {
    delete scroll_->takeWidget();
    lines_.clear();
    rows_.clear();
    sheet_ = new QWidget;
    sheet_->setAccessibleName(FromUtf8(page.title));
    scroll_->setAccessibleName(FromUtf8(page.title));
    scroll_->viewport()->setAccessibleName(FromUtf8(page.title));
    layout()->setContentsMargins(page.margin, page.margin, page.margin, page.margin);
    auto* column = new QVBoxLayout(sheet_);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const int textLine = fontMetrics().height();
    for (const PageBlock& block : page.blocks) {
        if (block.gap > 0) column->addSpacing(block.gap);
        if (block.kind == BlockKind::Table) {
            const PageTable& table = block.table;
            for (int r = 0; r < table.room; ++r) {
                if (r > 0 && table.rowGap > 0) column->addSpacing(table.rowGap);
                auto* line =
                    new PageLine(sheet_, table, table.rowHeight > 0 ? table.rowHeight : textLine);
                if (table.headed && r == 0) line->setFont(Bold(font()));
                rows_.push_back(line);
                column->addWidget(line);
            }
            continue;
        }
        auto* label = new QLabel(sheet_);
        label->setTextFormat(Qt::PlainText);
        if (block.kind == BlockKind::Heading || block.bold) label->setFont(Bold(font()));
        if (block.kind == BlockKind::Paragraphs) {
            label->setText(FromUtf8(block.text));
            label->setWordWrap(true);
            // Sized here: a page that is not a window of its own does not ask a wrapped text's
            // height for its width, and would squeeze the rest instead.
            label->setFixedSize(page.wrap, label->heightForWidth(page.wrap));
        } else {
            label->setMinimumWidth(page.width);
        }
        lines_.push_back(label);
        column->addWidget(label);
    }
    scroll_->setWidget(sheet_);
}

// Like the main window's.
QMargins PageWindow::Frame() const {
    const QWidget& main = *parentWidget();
    return {main.geometry().left() - main.frameGeometry().left(),
            main.geometry().top() - main.frameGeometry().top(),
            main.frameGeometry().right() - main.geometry().right(),
            main.frameGeometry().bottom() - main.geometry().bottom()};
}

void PageWindow::PlaceBeside(const QRect& main, const QRect* other, const QRect& screen) {
    // The whole page and the button below it.
    const QLayout& outer = *layout();
    const QWidget& close = *outer.itemAt(1)->widget();
    const QSize whole = (sheet_->sizeHint().grownBy(outer.contentsMargins()) +
                         QSize(0, outer.spacing() + close.sizeHint().height()))
                            .grownBy(Frame());
    const auto bounds = [](const QRect& r) {
        return Bounds{r.left(), r.top(), r.width(), r.height()};
    };
    const Bounds beside = other != nullptr ? bounds(*other) : Bounds{};
    const Bounds placed = BesideTheGame(bounds(main), other != nullptr ? &beside : nullptr,
                                        whole.width(), whole.height(), bounds(screen), kRulesGap,
                                        scroll_->verticalScrollBar()->sizeHint().width(),
                                        scroll_->horizontalScrollBar()->sizeHint().height());
    move(placed.left, placed.top);
    resize(QSize(placed.width, placed.height).shrunkBy(Frame()));
}

void PageWindow::Scroll(PageScroll request) {
    QScrollBar& bar =
        Across(request) ? *scroll_->horizontalScrollBar() : *scroll_->verticalScrollBar();
    bar.setValue(Scrolled(request, bar.value(), bar.pageStep(), bar.maximum() + bar.pageStep(),
                          shown_.step));
}

// The keys pressed on the page go to the owner first; what it leaves, the scroll area takes.
bool PageWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scroll_ && event->type() == QEvent::KeyPress && keys_) {
        return keys_(*static_cast<QKeyEvent*>(event));
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace quintel
