// SPDX-License-Identifier: MIT
// The main window's controls, the same for every front end.
#include "layout.h"

#include "card_places.h"
#include "game_state.h"
#include "pay_table.h"

namespace quintel {

namespace {

// Builds a frame's entry: it has no caption, is shown from the start, and has tab order -1 so Tab
// passes it by. `accessible` is what a screen reader calls it.
constexpr ControlDescription Frame(std::string_view name, Bounds bounds,
                                   std::string_view accessible) {
    return {name, Kind::Frame, bounds, {}, accessible, true, -1};
}

// A text's width is that of its caption in the layout's font.
constexpr ControlDescription Text(std::string_view name, int left, int top, int width,
                                  std::string_view caption, bool shown = true) {
    // A text is always one text line high (kTextHeight). It has no screen-reader name of its own,
    // since a screen reader reads it by its caption, and Tab passes it by.
    return {name, Kind::Text, {left, top, width, kTextHeight}, caption, {}, shown, -1};
}

// The frame of hand slot k (1..5) has the card picture's own size, not the size of the larger
// control that holds the picture.
constexpr Bounds CardFrame(int k) { return {SlotLeft(k), kSlotTop, kPictureWidth, kPictureHeight}; }

}  // namespace

// The entries must follow ControlId's order, because Described indexes this array by the
// enumerator. The tab order is 0 for Button1, 1 to 5 for the boxes and 6 for Button2.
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

// Tries the five card frames in slot order and returns the first that holds the point. The left
// and top edges count as inside and the right and bottom edges do not: for a frame at left 10 with
// width 71, x = 80 is inside and x = 81 is not.
int SlotAt(int x, int y) {
    for (int k = 1; k <= kHandSize; ++k) {
        const Bounds& frame = Described(kCardFrames[k - 1]).bounds;
        if (x >= frame.left && x < frame.left + frame.width && y >= frame.top &&
            y < frame.top + frame.height) {
            return k;
        }
    }
    // The controller takes 0 as a press or release away from every card.
    return 0;
}

}  // namespace quintel
