// SPDX-License-Identifier: MIT
// The keys and their commands.
#include "keys.h"

namespace quintel {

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
