// SPDX-License-Identifier: MIT
// Where the windows go on the screen.
#include "window_placement.h"

#include <algorithm>

namespace quintel {

Bounds OnScreen(const Bounds& window, const Bounds& screen) {
    const auto into = [](int at, int length, int from, int room) {
        return std::max(from, std::min(at, from + room - length));
    };
    return {into(window.left, window.width, screen.left, screen.width),
            into(window.top, window.height, screen.top, screen.height), window.width,
            window.height};
}

Bounds BesideMainWindow(const Bounds& main, int width, int height, const Bounds& screen, int gap) {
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
    const Room* room = fits(right) ? &right : &below;
    if (!fits(*room)) {
        for (const Room* side : {&right, &below, &left, &above}) {
            if (seen(*side) > seen(*room)) room = side;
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

Bounds ScrolledBesideMainWindow(const Bounds& main, int width, int height, const Bounds& screen,
                                int gap, int barWidth, int barHeight) {
    int wantedWidth = width;
    int wantedHeight = height;
    Bounds placed{};
    // Growing by one bar may bring the other; after both, nothing changes any more.
    for (int round = 0; round < 3; ++round) {
        placed = BesideMainWindow(main, wantedWidth, wantedHeight, screen, gap);
        const int nextWidth = width + (placed.height < wantedHeight ? barWidth : 0);
        const int nextHeight = height + (placed.width < wantedWidth ? barHeight : 0);
        if (nextWidth == wantedWidth && nextHeight == wantedHeight) break;
        wantedWidth = nextWidth;
        wantedHeight = nextHeight;
    }
    return placed;
}

}  // namespace quintel
