// SPDX-License-Identifier: MIT
// The rules window on Win32: how a round goes, what each hand pays, the keys, where the record
// is kept. It stands beside the game's window without blocking it, and marks the hand settled
// last; its button closes it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "cell_line.h"
#include "placement.h"
#include "rules_text.h"

namespace quintel {

class RulesWindow : public BesideWindow {
public:
    // Opens the window beside `beside`, the frames of the owner and of the other window beside
    // it, in the owner's density, leaving the owner active.
    RulesWindow(HWND owner, const RECT& beside, const RulesText& text);

    // The pay table's line of a row (0: the headings; c + 1: hand category c).
    HWND PayLine(int row) const { return lines_[row].window; }
    // Marks the pay table's row of hand category c; -1 marks none.
    void MarkSettled(int category);
    int Marked() const { return marked_; }

private:
    std::wstring settled_;  // what a screen reader hears of the marked row
    std::size_t payRows_ = 0;
    int marked_ = -1;
};

}  // namespace quintel
