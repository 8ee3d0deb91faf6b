// SPDX-License-Identifier: MIT
// The window operations the game logic may use; the window implements them, tests fake them.
#pragma once

#include <cstdint>
#include <string_view>

namespace quintel {

// The window keeps a lookup of its controls for each of these enums, in the enumerators' order.

// Labels whose caption the logic sets.
enum class Caption {
    Label2,   // the credit
    Label4,   // the result of the last hand
    Label6,   // the win of the last hand
    Label10,  // the record
};
// Controls whose enabled state the logic sets; the check boxes are consecutive.
enum class Control {
    Button1,    // Start: deals
    Button2,    // Tauschen: exchanges and settles
    CheckBox1,  // marks the card in hand slot 1 for the exchange
    CheckBox2,  // ... slot 2
    CheckBox3,  // ... slot 3
    CheckBox4,  // ... slot 4
    CheckBox5,  // ... slot 5
};
// Labels the logic shows or hides.
enum class Notice {
    Label3,  // the prompt while the exchange is awaited
    Label8,  // that the game is lost
};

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
