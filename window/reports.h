// SPDX-License-Identifier: MIT
// What a report tells the player beside its message: what became of the record, what to do.
#pragma once

#include <string>
#include <string_view>

namespace quintel {

// The German explanation shown under a report's message, found by the message as the record
// store or the window raises it; empty for a message it does not know. recordPlace is where
// the store keeps the record, as the store names it.
std::string ReportExplanation(std::string_view message, std::string_view recordPlace);

// A report in one text, for a message box without a second one: the message, a blank line,
// the explanation.
std::string ReportText(std::string_view message, std::string_view recordPlace);

// The text with a line break allowed after each slash of a long word (a zero-width space), so
// that a message box that wraps at spaces wraps a long path at its width too, instead of growing
// to the screen's.
std::string WithPathBreaks(std::string_view text);

}  // namespace quintel
