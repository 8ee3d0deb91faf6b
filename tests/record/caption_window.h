// SPDX-License-Identifier: MIT
// A window for the record's steps that only remembers the captions it was given.
#pragma once

#include <map>
#include <string>

#include "game_window.h"

namespace quintel::testing {

class CaptionWindow final : public GameWindow {
public:
    std::map<Caption, std::string> captions;

    void ShowCardPicture(std::uint16_t, std::uint16_t, std::uint8_t, bool) override {}
    void SetCaption(Caption label, std::string_view text) override { captions[label] = text; }
    void SetEnabled(Control, bool) override {}
    void SetVisible(Notice, bool) override {}
    bool IsChecked(int) const override { return false; }
    void Uncheck(int) override {}
};

}  // namespace quintel::testing
