// SPDX-License-Identifier: MIT
// The analysis window on Win32: the verdict on the last settled round, its holds ranked by
// expected win, and the run's tally. It stands beside the game's window without blocking it;
// its button closes it, and the keys that close it are the controller's.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "analysis_text.h"
#include "cell_line.h"
#include "placement.h"

namespace quintel {

class AnalysisWindow : public BesideWindow {
public:
    // Opens the window beside `beside`, the frames of the owner and of the other window beside
    // it, in the owner's density, leaving the owner active.
    AnalysisWindow(HWND owner, const RECT& beside, const AnalysisText& text);

    void Show(const AnalysisText& text);
    HWND Verdict() const { return verdict_; }
    // The line of the holds' row (0: the headings; r + 1: the row r shown), and of the tally.
    HWND HoldLine(int row) const { return lines_[row].window; }
    HWND TallyLine(int row) const { return lines_[AnalysisText::kMostRows + 1 + row].window; }

private:
    void SetLine(std::size_t line, const std::vector<std::string>& cells, const std::string& text,
                 bool marked = false);

    HWND verdict_ = nullptr;
    HWND notice_ = nullptr;
    HWND tallyHeading_ = nullptr;
};

}  // namespace quintel
