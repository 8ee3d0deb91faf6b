// SPDX-License-Identifier: MIT
// The page and the placement beside the main window in Qt's terms.
#include "placement.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "layout.h"
#include "window_placement.h"

namespace quintel {

namespace {

// Qt's scroll area, which scrolls by the arrows and Page Up and Down, with Home and End to the
// top and the end, as its scroll bars take them.
class PageScroll final : public QScrollArea {
protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->modifiers() == Qt::NoModifier &&
            (event->key() == Qt::Key_Home || event->key() == Qt::Key_End)) {
            verticalScrollBar()->triggerAction(event->key() == Qt::Key_Home
                                                   ? QAbstractSlider::SliderToMinimum
                                                   : QAbstractSlider::SliderToMaximum);
            return;
        }
        QScrollArea::keyPressEvent(event);
    }
};

}  // namespace

void ScrolledPage(QWidget& window, QWidget* page, const QString& close) {
    auto* scroll = new PageScroll;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    // However small the room beside the game, the window fits it and scrolls.
    scroll->setMinimumSize(1, 1);
    auto* button = new QPushButton(close);
    button->setDefault(true);
    QObject::connect(button, &QPushButton::clicked, &window, &QWidget::close);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(scroll);
    layout->addWidget(button, 0, Qt::AlignRight);
}

void PlaceWindowBeside(QWidget& window, const QRect& beside, const QRect& screen) {
    // The whole page and the button below it, in a window frame like the main window's: this
    // one has none before it is first shown.
    const QLayout& layout = *window.layout();
    const auto& scroll = *static_cast<const QScrollArea*>(layout.itemAt(0)->widget());
    const QWidget& close = *layout.itemAt(1)->widget();
    const QSize whole = scroll.widget()->sizeHint().grownBy(layout.contentsMargins()) +
                        QSize(0, layout.spacing() + close.sizeHint().height());
    const QWidget& main = *window.parentWidget();
    const QMargins frame(main.geometry().left() - main.frameGeometry().left(),
                         main.geometry().top() - main.frameGeometry().top(),
                         main.frameGeometry().right() - main.geometry().right(),
                         main.frameGeometry().bottom() - main.geometry().bottom());
    const QSize outer = whole.grownBy(frame);
    const auto bounds = [](const QRect& r) {
        return Bounds{r.left(), r.top(), r.width(), r.height()};
    };
    const Bounds placed =
        ScrolledBesideMainWindow(bounds(beside), outer.width(), outer.height(), bounds(screen),
                                 kRulesGap, scroll.verticalScrollBar()->sizeHint().width(),
                                 scroll.horizontalScrollBar()->sizeHint().height());
    window.move(placed.left, placed.top);
    window.resize(QSize(placed.width, placed.height).shrunkBy(frame));
}

}  // namespace quintel
