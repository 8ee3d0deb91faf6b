// SPDX-License-Identifier: MIT
// The keys the window answers, by the codes every front end names them with, and the command
// each one gives.
#pragma once

namespace quintel {

// What the window does with a key pressed without Ctrl, Alt or Shift, whichever control has the
// focus, beside the system's own keys (Tab, the space bar, the Alt mnemonics). The front end
// names its keys by these codes: the digits '1' to '5' of the main row and of the keypad, the
// Return and Enter keys '\r', 'H', kKeyF1, kKeyF2, kKeyF3, kKeyEscape and the page keys; it
// hands the keys of the rules window and of the analysis window to the controller by the same
// codes (Controller::RulesKeyDown, Controller::AnalysisKeyDown).
enum class Command {
    None,
    Tick,          // a click on the box of hand slot `box`, while it can be clicked
    Press,         // a click on the focused button; on a box, on Tauschen
    Hint,          // ticks exactly the boxes of the cards the best hold replaces
    Rules,         // shows the rules window beside the main window, or closes it when shown
    CloseWindows,  // closes the rules window and the analysis window
    NewGame,       // "Neues Spiel": a new run, only while the game is lost
    Analysis,      // shows the analysis window beside the main window, or closes it when shown
    Scroll,        // scrolls the page of the window beside the game that has the keys
};
// What a page key asks of the page in view.
enum class PageScroll {
    LineUp,  // the arrows: a line
    LineDown,
    LineLeft,
    LineRight,
    PageUp,  // Page Up and Page Down: by what is in view
    PageDown,
    Top,  // Home and End: to its top, or its end
    End,
};
struct KeyCommand {
    Command command;
    int box = 0;                               // 1..5 for Tick
    PageScroll scroll = PageScroll::LineDown;  // for Scroll
};
// The codes of the keys without a character: Esc's own, the others in Unicode's private use
// area, where no typed character lies; the page keys (the arrows up, down, left and right, Page
// Up, Page Down, Home and End) in PageScroll's order.
inline constexpr char32_t kKeyEscape = 0x1B;
inline constexpr char32_t kKeyF1 = 0xF001, kKeyF2 = 0xF002, kKeyF3 = 0xF003;
inline constexpr char32_t kKeyUp = 0xF010, kKeyDown = 0xF011, kKeyLeft = 0xF012, kKeyRight = 0xF013,
                          kKeyPageUp = 0xF014, kKeyPageDown = 0xF015, kKeyHome = 0xF016,
                          kKeyEnd = 0xF017;
KeyCommand CommandForKey(char32_t key);

}  // namespace quintel
