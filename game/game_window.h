// SPDX-License-Identifier: MIT
// The window operations the game logic may use; the window implements them, tests fake them.
#pragma once

#include <cstdint>
#include <string_view>

namespace quintel {

// Labels whose caption the logic sets.
enum class Caption { Label2, Label4, Label6, Label10 };
// Controls whose enabled state the logic sets; the check boxes are consecutive.
enum class Control { Button1, Button2, CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5 };
// Labels the logic shows or hides.
enum class Notice { Label3, Label8 };

// Check box k (1..5) of the hand slot k.
constexpr Control CheckBox(int k) {
    return static_cast<Control>(static_cast<int>(Control::CheckBox1) + k - 1);
}

class GameWindow {
public:
    virtual ~GameWindow() = default;
    // Places card picture n (1..52) at (left, top) and shows or hides it; other n do nothing.
    virtual void ShowCardPicture(std::uint16_t left, std::uint16_t top, std::uint8_t n,
                                 bool visible) = 0;
    virtual void SetCaption(Caption label, std::string_view text) = 0;  // UTF-8
    virtual void SetEnabled(Control control, bool enabled) = 0;
    virtual void SetVisible(Notice label, bool visible) = 0;
    virtual bool IsChecked(int box) const = 0;  // box 1..5
    virtual void Uncheck(int box) = 0;
};

}  // namespace quintel
