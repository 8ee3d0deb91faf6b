// SPDX-License-Identifier: MIT
// The main window's layout as every front end builds it: its size and place, its font and
// colours, its controls in drawing order with their designer names, places, texts and
// screen-reader names, the card pictures' size, and Timer1.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "game_window.h"

namespace quintel {

// Positions and sizes are pixels of a screen of 96 pixels per inch; a front end scales them
// to its screen.
inline constexpr std::string_view kWindowTitle = "Quintel";
inline constexpr int kWindowLeft = 254;  // on the screen, taken as it stands: not centred
inline constexpr int kWindowTop = 148;
inline constexpr int kClientWidth = 495;
inline constexpr int kClientHeight = 225;
// The face the layout was measured in, and its character height.
inline constexpr std::string_view kFontFace = "MS Sans Serif";
inline constexpr int kFontPixels = 11;
inline constexpr int kTextHeight = 13;  // a text's one line

// Every card picture, at its own size; the control that holds it is a column and a row larger
// and shows the window's background there.
inline constexpr int kPictureWidth = 71;
inline constexpr int kPictureHeight = 96;
inline constexpr int kImageWidth = 73;
inline constexpr int kImageHeight = 97;

// A colour, each channel 0..255.
struct Rgb {
    int red;
    int green;
    int blue;
};
// The outline of a box that can be ticked, 4.4:1 against the button face #efefef, and of one
// that cannot, faint.
inline constexpr Rgb kBoxOutline{0x6f, 0x6f, 0x6f};
inline constexpr Rgb kDisabledBoxOutline{0xc4, 0xc4, 0xc4};
// The focus ring, and the mark of the pay table's row of the hand settled last, under white
// text: the system's selection colour darkened to five sevenths, so that it stands out from the
// button face by at least 3:1 also where the selection colour alone does not (Wine's: 2.6:1).
constexpr Rgb MarkColour(Rgb selection) {
    return {selection.red * 5 / 7, selection.green * 5 / 7, selection.blue * 5 / 7};
}

struct Bounds {
    int left;
    int top;
    int width;
    int height;
};

enum class Kind {
    Frame,     // a sunken outline that never changes
    Text,      // one left-aligned line whose width follows its caption, from its left edge
    Button,    // a push button; "&" in its caption marks its Alt mnemonic
    CheckBox,  // a two-state box without a caption, at the control's left end
};

struct ControlDescription {
    std::string_view name;  // the designer name
    Kind kind;
    Bounds bounds;          // a text's width is that of its initial caption
    std::string_view text;  // the initial caption, UTF-8; none for frames and boxes
    // What a screen reader calls a frame or a box; the others are read by their caption.
    std::string_view accessibleName;
    bool initially;  // a text shown, a button or box enabled
    int tabOrder;    // -1: Tab passes it by
};

// The controls other than the pictures, in the order they are created, which is the order they
// are drawn in (each over the ones before; the pictures come before them all) and, among those
// Tab reaches, the tab order.
// X(name, kind) for each, kind one of Kind's: a front end declares and binds its members by it.
// clang-format off
#define QUINTEL_CONTROLS(X)                                                                  \
    X(Bevel1, Frame) X(Bevel2, Frame) X(Bevel3, Frame) X(Bevel4, Frame) X(Bevel5, Frame)  \
    X(Bevel6, Frame) X(Label1, Text) X(Label2, Text) X(Label3, Text) X(Label4, Text)      \
    X(Bevel7, Frame) X(Label5, Text) X(Label6, Text) X(Label7, Text) X(Label8, Text)      \
    X(Label9, Text) X(Label10, Text) X(Label11, Text) X(Button1, Button)                  \
    X(CheckBox1, CheckBox) X(CheckBox2, CheckBox) X(CheckBox3, CheckBox)                  \
    X(CheckBox4, CheckBox) X(CheckBox5, CheckBox) X(Button2, Button)
// clang-format on
enum class ControlId {
#define QUINTEL_CONTROL_ID(name, kind) name,
    QUINTEL_CONTROLS(QUINTEL_CONTROL_ID)
#undef QUINTEL_CONTROL_ID
};
inline constexpr std::size_t kControlCount = static_cast<std::size_t>(ControlId::Button2) + 1;

// Label7 names the program and its version, QUINTEL_VERSION. Label11, under Label8, says once
// the game is lost how to go on; the controller shows it, the game's operations reach it not.
extern const std::array<ControlDescription, kControlCount> kControls;

inline const ControlDescription& Described(ControlId id) {
    return kControls[static_cast<std::size_t>(id)];
}

// The controls the window operations reach, in the order of their enumerators.
inline constexpr std::array kCaptionControls{ControlId::Label2, ControlId::Label4,
                                             ControlId::Label6, ControlId::Label10};
inline constexpr std::array kEnabledControls{
    ControlId::Button1,   ControlId::Button2,   ControlId::CheckBox1, ControlId::CheckBox2,
    ControlId::CheckBox3, ControlId::CheckBox4, ControlId::CheckBox5};
inline constexpr std::array kNoticeControls{ControlId::Label3, ControlId::Label8};
// The card frame and the box of hand slot k, at k - 1.
inline constexpr std::array kCardFrames{ControlId::Bevel1, ControlId::Bevel2, ControlId::Bevel3,
                                        ControlId::Bevel4, ControlId::Bevel5};
inline constexpr std::array kExchangeBoxes{ControlId::CheckBox1, ControlId::CheckBox2,
                                           ControlId::CheckBox3, ControlId::CheckBox4,
                                           ControlId::CheckBox5};

// The hand slot whose card frame holds the point (x, y) of the client area; 0 for none.
int SlotAt(int x, int y);

// Timer1's interval to its first tick, in milliseconds, counted from the first frame. The
// controller stops it at every tick and starts it again only to retry a failed first step,
// after a pause that grows with every failure (NextRetryMs: half a second up to a minute).
inline constexpr int kTimer1Interval = 1;

}  // namespace quintel
