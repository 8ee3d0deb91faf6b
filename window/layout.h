// SPDX-License-Identifier: MIT
// The main window as every front end builds it: its controls in drawing order with their designer
// names, places, texts and screen-reader names, the card pictures, and the keys it answers.
#pragma once

#include <array>
#include <cstddef>
#include <string>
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

// Where the main window goes, at `window` (its outer bounds at the layout's place, in the
// screen's pixels) on `screen`, the screen's free area: where it stands when it fits there, else
// moved just enough to fit; one larger than the screen in a direction keeps its top or left
// edge, and with it the title bar, on the screen.
Bounds OnScreen(const Bounds& window, const Bounds& screen);

// The hand slot whose card frame holds the point (x, y) of the client area; 0 for none.
int SlotAt(int x, int y);

// Where the rules window of outer size `width` x `height` goes beside `main`, the main window's
// outer bounds, on `screen`, the screen's free area, all in the screen's pixels: to the right of
// the main window, or below it where there is no room there, else on the side where most of it
// can be seen, never over the main window, `gap` pixels from it (kRulesGap in the layout's pixels);
// at the screen's top-left corner where no side has any room. The size is cut to the room on that
// side; a front end scrolls what does not fit.
Bounds BesideMainWindow(const Bounds& main, int width, int height, const Bounds& screen, int gap);
// The same for a window that scrolls what the room cuts: a cut in one direction brings a scroll
// bar that takes room from the other, so the window is grown by the vertical bar's `barWidth`,
// or by the horizontal one's `barHeight`, where the room lets it, and its page is cut only in
// the direction that the room cuts it.
Bounds ScrolledBesideMainWindow(const Bounds& main, int width, int height, const Bounds& screen,
                                int gap, int barWidth, int barHeight);

// A button's caption as a screen reader reads it: without the mnemonic's mark.
std::string WithoutMnemonic(std::string_view caption);

// Timer1 ticks every millisecond until its one step has completed.
inline constexpr int kTimer1Interval = 1;

// The German name of card n (1..52), suit before rank: "Herz Zwei" .. "Kreuz Ass". It is the
// screen reader's name of card picture n.
std::string CardName(int n);
// What a screen reader says of a card while a click on it ticks the box of that name.
std::string CardClickDescription(std::string_view boxName);
// The report of a face that does not decode, and of one that decodes at the wrong size; both
// begin with kFaceMessageStart.
inline constexpr std::string_view kFaceMessageStart = "Das Kartenbild ";
std::string DamagedFaceMessage(int n, std::string_view why);
std::string MisfitFaceMessage(int n, int width, int height, int scale);

// The rules window stands beside the main window, this far from it.
inline constexpr int kRulesGap = 8;

// What the window does with a key pressed without Ctrl, Alt or Shift, whichever control has the
// focus, beside the system's own keys (Tab, the space bar, the Alt mnemonics). The front end
// names its keys by these codes: the digits '1' to '5' of the main row and of the keypad, the
// Return and Enter keys '\r', 'H', kKeyF1, kKeyF2, kKeyF3 and kKeyEscape; it hands the keys of
// the rules window and of the analysis window to the controller by the same codes
// (Controller::RulesKeyDown, Controller::AnalysisKeyDown).
enum class Command {
    None,
    Tick,          // a click on the box of hand slot `box`, while it can be clicked
    Press,         // a click on the focused button; on a box, on Tauschen
    Hint,          // ticks exactly the boxes of the cards the best hold replaces
    Rules,         // shows the rules window beside the main window, or closes it when shown
    CloseWindows,  // closes the rules window and the analysis window
    NewGame,       // "Neues Spiel": a new run, only while the game is lost
    Analysis,      // shows the analysis window beside the main window, or closes it when shown
};
struct KeyCommand {
    Command command;
    int box;  // 1..5 for Tick
};
inline constexpr char32_t kKeyF1 = 0xF001;
inline constexpr char32_t kKeyF2 = 0xF002;
inline constexpr char32_t kKeyF3 = 0xF003;
inline constexpr char32_t kKeyEscape = 0x1B;
KeyCommand CommandForKey(char32_t key);

}  // namespace quintel
