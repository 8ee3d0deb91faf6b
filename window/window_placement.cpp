// SPDX-License-Identifier: MIT
// Where the windows go on the screen.
#include "window_placement.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace quintel {

Bounds OnScreen(const Bounds& window, const Bounds& screen) {
    const auto into = [](int at, int length, int from, int room) {
        return std::max(from, std::min(at, from + room - length));
    };
    return {into(window.left, window.width, screen.left, screen.width),
            into(window.top, window.height, screen.top, screen.height), window.width,
            window.height};
}

namespace {

// BesideMainWindow, with what counts as a cut in one direction judged by the window's size
// before its scroll bars: `wholeWidth` x `wholeHeight`.
Bounds Beside(const Bounds& main, int width, int height, const Bounds& screen, int gap,
              int wholeWidth, int wholeHeight) {
    const int screenRight = screen.left + screen.width;
    const int screenBottom = screen.top + screen.height;
    const int mainRight = main.left + main.width;
    const int mainBottom = main.top + main.height;
    // The room on each side, as left, top, right and bottom edges.
    struct Room {
        int left, top, right, bottom;
        int Width() const { return std::max(right - left, 0); }
        int Height() const { return std::max(bottom - top, 0); }
    };
    const Room right{mainRight + gap, screen.top, screenRight, screenBottom};
    const Room below{screen.left, mainBottom + gap, screenRight, screenBottom};
    const Room left{screen.left, screen.top, main.left - gap, screenBottom};
    const Room above{screen.left, screen.top, screenRight, main.top - gap};
    const auto fits = [&](const Room& room) {
        return room.Width() >= width && room.Height() >= height;
    };
    const auto seen = [&](const Room& room) {
        return std::min(room.Width(), width) * std::min(room.Height(), height);
    };
    // Cut in one direction only: its width or its height whole.
    const auto once = [&](const Room& room) {
        return room.Width() >= wholeWidth || room.Height() >= wholeHeight;
    };
    const Room* room = fits(right) ? &right : &below;
    if (!fits(*room)) {
        for (const Room* side : {&right, &below, &left, &above}) {
            if (once(*side) != once(*room) ? once(*side) : seen(*side) > seen(*room)) room = side;
        }
    }
    // Where the screen has no room beside it at all, as one that the game fills, it is seen
    // over the game rather than not at all.
    if (seen(*room) == 0) {
        return {screen.left, screen.top, std::max(std::min(width, screen.width), 1),
                std::max(std::min(height, screen.height), 1)};
    }
    const int w = std::max(std::min(room->Width(), width), 1);
    const int h = std::max(std::min(room->Height(), height), 1);
    // Along the main window's top or left edge, as far as the room allows.
    const auto along = [](int at, int from, int to) {
        return std::clamp(at, from, std::max(from, to));
    };
    if (room == &right || room == &left) {
        return {room == &right ? room->left : room->right - w,
                along(main.top, room->top, room->bottom - h), w, h};
    }
    return {along(main.left, room->left, room->right - w),
            room == &below ? room->top : room->bottom - h, w, h};
}

}  // namespace

Bounds BesideMainWindow(const Bounds& main, int width, int height, const Bounds& screen, int gap) {
    return Beside(main, width, height, screen, gap, width, height);
}

Bounds ScrolledBesideMainWindow(const Bounds& main, int width, int height, const Bounds& screen,
                                int gap, int barWidth, int barHeight) {
    int wantedWidth = width;
    int wantedHeight = height;
    Bounds placed{};
    // Growing by one bar may bring the other; after both, nothing changes any more.
    for (int round = 0; round < 3; ++round) {
        placed = Beside(main, wantedWidth, wantedHeight, screen, gap, width, height);
        const int nextWidth = width + (placed.height < wantedHeight ? barWidth : 0);
        const int nextHeight = height + (placed.width < wantedWidth ? barHeight : 0);
        if (nextWidth == wantedWidth && nextHeight == wantedHeight) break;
        wantedWidth = nextWidth;
        wantedHeight = nextHeight;
    }
    return placed;
}

}  // namespace quintel

namespace quintel {

namespace {

int Right(const Bounds& b) { return b.left + b.width; }
int Bottom(const Bounds& b) { return b.top + b.height; }

// Whether a and b come nearer than `gap` to each other.
bool Near(const Bounds& a, const Bounds& b, int gap) {
    return a.left < Right(b) + gap && b.left < Right(a) + gap && a.top < Bottom(b) + gap &&
           b.top < Bottom(a) + gap;
}

}  // namespace

Bounds BesideTheGame(const Bounds& main, const Bounds* other, int width, int height,
                     const Bounds& screen, int gap, int barWidth, int barHeight) {
    const auto holds = [&](const Bounds& at) {
        return at.left >= screen.left && at.top >= screen.top && Right(at) <= Right(screen) &&
               Bottom(at) <= Bottom(screen) && !Near(at, main, gap) &&
               (other == nullptr || !Near(at, *other, gap));
    };
    const auto into = [](int at, int from, int length, int room) {
        return std::max(from, std::min(at, from + room - length));
    };
    // At (x, y), moved along a column (`down`) or a row just enough to fit the screen, or to
    // clear the other window.
    const auto slid = [&](int x, int y, bool down) -> std::optional<Bounds> {
        std::vector<Bounds> tried{
            down ? Bounds{x, into(y, screen.top, height, screen.height), width, height}
                 : Bounds{into(x, screen.left, width, screen.width), y, width, height}};
        if (other != nullptr) {
            tried.push_back(down ? Bounds{x, Bottom(*other) + gap, width, height}
                                 : Bounds{Right(*other) + gap, y, width, height});
            tried.push_back(down ? Bounds{x, other->top - gap - height, width, height}
                                 : Bounds{other->left - gap - width, y, width, height});
        }
        for (const Bounds& at : tried) {
            if (holds(at)) return at;
        }
        return std::nullopt;
    };
    const auto column = [&](int x, int y) { return slid(x, y, true); };
    const auto row = [&](int x, int y) { return slid(x, y, false); };
    const int besideBoth = std::max(Right(main), other != nullptr ? Right(*other) : 0) + gap;
    const int underGame = std::min(main.left, Right(main) - width);
    std::vector<std::optional<Bounds>> places{
        column(besideBoth, main.top),
        column(Right(main) + gap, main.top),
        row(underGame, Bottom(main) + gap),
        row(underGame, main.top - gap - height),
    };
    if (other != nullptr) {
        places.push_back(column(Right(*other) + gap, other->top));
        places.push_back(row(other->left, Bottom(*other) + gap));
        places.push_back(row(other->left, other->top - gap - height));
        places.push_back(column(other->left - gap - width, other->top));
    }
    places.push_back(column(main.left - gap - width, main.top));
    for (const std::optional<Bounds>& place : places) {
        if (place) return *place;
    }
    Bounds both = main;
    if (other != nullptr) {
        const int left = std::min(main.left, other->left);
        const int top = std::min(main.top, other->top);
        both = {left, top, std::max(Right(main), Right(*other)) - left,
                std::max(Bottom(main), Bottom(*other)) - top};
    }
    return ScrolledBesideMainWindow(both, width, height, screen, gap, barWidth, barHeight);
}

}  // namespace quintel
