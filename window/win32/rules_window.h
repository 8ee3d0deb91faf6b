// SPDX-License-Identifier: MIT
// The rules window on Win32: how a round goes, what each hand pays, the keys, where the record
// is kept. While it is open the game's window takes no input; Esc and its button close it.
#pragma once

#include <windows.h>

#include <vector>

#include "controls.h"
#include "rules_text.h"

namespace quintel {

class RulesWindow {
public:
    // Opens the window over its owner, in the owner's density.
    RulesWindow(HWND owner, const RulesText& text);
    ~RulesWindow();
    RulesWindow(const RulesWindow&) = delete;
    RulesWindow& operator=(const RulesWindow&) = delete;

    HWND Handle() const { return window_; }
    // The pay table's cell of a row (0: the headings; c + 1: hand category c) and column.
    HWND PayCell(int row, int column) const { return payCells_[3 * row + column]; }
    // Esc and the dialog keys; true when the message was handled.
    bool PreTranslate(MSG& message);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    void Close();

    HWND owner_;
    HWND window_ = nullptr;
    Gdi<HFONT> font_;
    Gdi<HFONT> bold_;
    std::vector<HWND> payCells_;
};

}  // namespace quintel
