// SPDX-License-Identifier: MIT
// A window beside the game on Qt, which draws any page (page.h): the rules and the analysis are
// two of them. Its page scrolls where the screen cuts it, over a button that closes it; it stands
// beside the game without blocking it, and its keys go to the controller first.
#pragma once

#include <QRect>
#include <QWidget>
#include <functional>
#include <vector>

#include "page.h"

class QKeyEvent;
class QLabel;
class QScrollArea;

namespace quintel {

// Tells Qt the roles a screen reader meets the game's windows and a page's rows in, which Qt
// cannot tell from their classes. Every such window calls it as it is made; once is enough.
void InstallAccess();

// One row of a page's table, drawn as its cells at their columns and read by a screen reader as
// one line, its accessible name.
class PageLine final : public QWidget {
public:
    PageLine(QWidget* parent, const PageTable& table, int height);
    void Show(const PageRow& row);
    const PageRow& Row() const { return row_; }
    const std::vector<PageColumn>& Columns() const { return columns_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<PageColumn> columns_;
    int gap_;
    int inset_;
    int height_;
    PageRow row_;
};

class PageWindow final : public QWidget {
public:
    // A window of its own, owned by `parent`, the main window, and named `name` for its tests.
    // `keys` gets each key pressed on its page and says whether it answered it; the page
    // scrolls by the others as a scroll area does.
    PageWindow(QWidget* parent, const QString& name, std::function<bool(const QKeyEvent&)> keys);

    // How this window measures a page, in its font.
    PageMeasure Measure() const;
    // Shows `page`, built by Measure(); a page of the same blocks as the one shown keeps its
    // widgets and where it is scrolled, and its announced lines tell their change.
    void Show(const Page& page);
    // Moves and sizes the window beside `main`, the main window's frame, and `other`'s, the
    // other window beside it, when that is open, within `screen`, the screen's free area, by the
    // one rule of every front end (BesideTheGame); what the room cuts is scrolled.
    void PlaceBeside(const QRect& main, const QRect* other, const QRect& screen);
    void Scroll(PageScroll request);

    const std::vector<QLabel*>& Lines() const { return lines_; }  // Heading, Line, Paragraphs
    const std::vector<PageLine*>& Rows() const { return rows_; }  // every table's, in order
    QScrollArea* ScrollArea() const { return scroll_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build(const Page& page);
    // The frame it will have: a window manager adds it only once the window is shown.
    QMargins Frame() const;

    std::function<bool(const QKeyEvent&)> keys_;
    QScrollArea* scroll_;
    QWidget* sheet_ = nullptr;
    Page shown_;
    std::vector<QLabel*> lines_;
    std::vector<PageLine*> rows_;
};

}  // namespace quintel
