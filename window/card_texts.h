// SPDX-License-Identifier: MIT
// What the window says of a card: its German name, what a click on it does, and the reports of
// a face picture that cannot be shown.
#pragma once

#include <string>
#include <string_view>

namespace quintel {

// The German name of card n (1..52), suit before rank: "Herz Zwei" .. "Kreuz Ass". It is the
// screen reader's name of card picture n.
std::string CardName(int n);
// What a screen reader says of a card while a click on it ticks the box of that name.
std::string CardClickDescription(std::string_view boxName);
// The report of a face that does not decode, and of one that decodes at the wrong size; both
// begin with kFaceMessageStart.
inline constexpr std::string_view kFaceMessageStart = "Das Kartenbild ";
std::string DamagedFaceMessage(int n, std::string_view why);
std::string MisfitFaceMessage(int n, int width, int height, int scale);

}  // namespace quintel
