// SPDX-License-Identifier: MIT
// The Win32 keys' codes.
#include "key_codes.h"

#include <utility>

#include "keys.h"

namespace quintel {

// The main-row digits come back as themselves, because Win32's virtual keys for '1' to '5' are
// those characters. Keypad digits are shifted onto them: VK_NUMPAD3 gives U'3'.
char32_t KeyCode(WPARAM key) {
    if (key >= '1' && key <= '5') return static_cast<char32_t>(key);
    if (key >= VK_NUMPAD1 && key <= VK_NUMPAD5)
        return U'1' + static_cast<char32_t>(key - VK_NUMPAD1);
    if (key == VK_RETURN) return U'\r';
    // The virtual key 'H' is the H key whatever its case or the keyboard's shift state.
    if (key == 'H') return U'H';
    if (key == VK_F1) return kKeyF1;
    if (key == VK_F2) return kKeyF2;
    if (key == VK_F3) return kKeyF3;
    if (key == VK_ESCAPE) return kKeyEscape;
    static constexpr std::pair<WPARAM, char32_t> kPageKeys[] = {
        {VK_UP, kKeyUp},        {VK_DOWN, kKeyDown},     {VK_LEFT, kKeyLeft}, {VK_RIGHT, kKeyRight},
        {VK_PRIOR, kKeyPageUp}, {VK_NEXT, kKeyPageDown}, {VK_HOME, kKeyHome}, {VK_END, kKeyEnd}};
    for (const auto& [virtualKey, code] : kPageKeys) {
        if (key == virtualKey) return code;
    }
    // Digits 6 to 9, letters other than H and every other key give 0.
    return 0;
}

bool Modified() {
    // GetKeyState reads the state as of the message being handled, not the live keyboard. The high
    // bit set means held.
    const auto held = [](int key) { return (GetKeyState(key) & 0x8000) != 0; };
    return held(VK_CONTROL) || held(VK_MENU) || held(VK_SHIFT);
}

}  // namespace quintel
