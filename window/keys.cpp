// SPDX-License-Identifier: MIT
// The keys and their commands.
#include "keys.h"

namespace quintel {

KeyCommand CommandForKey(char32_t key) {
    if (key >= U'1' && key <= U'5') return {Command::Tick, static_cast<int>(key - U'0')};
    if (key == U'\r') return {Command::Press};
    if (key == U'H') return {Command::Hint};
    if (key == kKeyF1) return {Command::Rules};
    if (key == kKeyF2) return {Command::NewGame};
    if (key == kKeyF3) return {Command::Analysis};
    if (key == kKeyEscape) return {Command::CloseWindows};
    // The page keys, in the order of their codes and of PageScroll.
    static_assert(static_cast<char32_t>(PageScroll::End) == kKeyEnd - kKeyUp);
    if (key >= kKeyUp && key <= kKeyEnd) {
        return {Command::Scroll, 0, static_cast<PageScroll>(key - kKeyUp)};
    }
    return {Command::None};
}

}  // namespace quintel
