// SPDX-License-Identifier: MIT
// The main window's controls, names and keys, the same for every front end.
#include "layout.h"

#include <algorithm>

#include "card.h"
#include "card_places.h"
#include "game_state.h"
#include "pay_table.h"

namespace quintel {

namespace {

constexpr ControlDescription Frame(std::string_view name, Bounds bounds,
                                   std::string_view accessible) {
    return {name, Kind::Frame, bounds, {}, accessible, true, -1};
}

// A text's width is that of its caption in the layout's font.
constexpr ControlDescription Text(std::string_view name, int left, int top, int width,
                                  std::string_view caption, bool shown = true) {
    return {name, Kind::Text, {left, top, width, kTextHeight}, caption, {}, shown, -1};
}

constexpr Bounds CardFrame(int k) { return {SlotLeft(k), kSlotTop, kPictureWidth, kPictureHeight}; }

}  // namespace

const std::array<ControlDescription, kControlCount> kControls{{
    Frame("Bevel1", CardFrame(1), "Karte 1"),
    Frame("Bevel2", CardFrame(2), "Karte 2"),
    Frame("Bevel3", CardFrame(3), "Karte 3"),
    Frame("Bevel4", CardFrame(4), "Karte 4"),
    Frame("Bevel5", CardFrame(5), "Karte 5"),
    Frame("Bevel6", {8, 184, 129, 26}, "Guthaben"),
    Text("Label1", 18, 192, 47, "Guthaben"),
    Text("Label2", 88, 192, 24, "1000"),
    Text("Label3", 160, 142, 189, "Welche Karten sollen getauscht werden", false),
    Text("Label4", 8, 160, 3, kNoResultText),
    Frame("Bevel7", {352, 182, 129, 26}, "Gewinn"),
    Text("Label5", 360, 189, 52, "Gewonnen"),
    Text("Label6", 432, 189, 6, "0"),
    Text("Label7", 408, 212, 75, "Quintel " QUINTEL_VERSION),
    Text("Label8", 208, 142, 89, "Sie haben verloren", false),
    Text("Label9", 8, 212, 82, "Aktueller Rekord:"),
    Text("Label10", 96, 212, 6, "0"),
    Text("Label11", 208, 160, 171, "Mit F2 beginnen Sie ein neues Spiel", false),
    {"Button1", Kind::Button, {160, 184, 75, 25}, "&Start", {}, true, 0},
    {"CheckBox1", Kind::CheckBox, {53, 112, 44, 17}, {}, "Karte 1 tauschen", false, 1},
    {"CheckBox2", Kind::CheckBox, {150, 112, 43, 17}, {}, "Karte 2 tauschen", false, 2},
    {"CheckBox3", Kind::CheckBox, {248, 112, 41, 17}, {}, "Karte 3 tauschen", false, 3},
    {"CheckBox4", Kind::CheckBox, {344, 112, 41, 17}, {}, "Karte 4 tauschen", false, 4},
    {"CheckBox5", Kind::CheckBox, {440, 112, 41, 17}, {}, "Karte 5 tauschen", false, 5},
    {"Button2", Kind::Button, {256, 184, 75, 25}, "&Tauschen", {}, false, 6},
}};

std::string WithoutMnemonic(std::string_view caption) {
    std::string text(caption);
    std::erase(text, '&');
    return text;
}

int SlotAt(int x, int y) {
    for (int k = 1; k <= kHandSize; ++k) {
        const Bounds& frame = Described(kCardFrames[k - 1]).bounds;
        if (x >= frame.left && x < frame.left + frame.width && y >= frame.top &&
            y < frame.top + frame.height) {
            return k;
        }
    }
    return 0;
}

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

std::string CardName(int n) {
    static constexpr std::string_view kSuits[] = {"Herz", "Karo", "Pik", "Kreuz"};
    static constexpr std::string_view kRanks[] = {"Zwei",   "Drei",  "Vier", "Fünf", "Sechs",
                                                  "Sieben", "Acht",  "Neun", "Zehn", "Bube",
                                                  "Dame",   "König", "Ass"};
    return std::string(kSuits[(n - 1) % 4]) + ' ' + std::string(kRanks[CardRank(n) - 1]);
}

std::string CardClickDescription(std::string_view boxName) {
    return "Ein Klick setzt oder entfernt das Häkchen bei „" + std::string(boxName) + "“";
}

namespace {

std::string FaceName(int n) {
    return std::string(kFaceMessageStart) + std::to_string(n) + " (" + CardName(n) + ")";
}

}  // namespace

std::string DamagedFaceMessage(int n, std::string_view why) {
    return FaceName(n) + " ist beschädigt: " + std::string(why);
}

std::string MisfitFaceMessage(int n, int width, int height, int scale) {
    return FaceName(n) + " ist " + std::to_string(width) + " × " + std::to_string(height) +
           " Pixel groß statt " + std::to_string(kPictureWidth * scale) + " × " +
           std::to_string(kPictureHeight * scale) + ".";
}

KeyCommand CommandForKey(char32_t key) {
    if (key >= U'1' && key <= U'5') return {Command::Tick, static_cast<int>(key - U'0')};
    if (key == U'\r') return {Command::Press, 0};
    if (key == U'H') return {Command::Hint, 0};
    if (key == kKeyF1) return {Command::Rules, 0};
    if (key == kKeyF2) return {Command::NewGame, 0};
    if (key == kKeyF3) return {Command::Analysis, 0};
    if (key == kKeyEscape) return {Command::CloseWindows, 0};
    return {Command::None, 0};
}

}  // namespace quintel
