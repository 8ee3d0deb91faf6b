// SPDX-License-Identifier: MIT
// The picture beside the installer's welcome and finish pages: 164 x 314, the size the
// installer's pages give it.
#pragma once

#include <QPainter>

namespace quintel::cardart {

constexpr int kInstallerWidth = 164;
constexpr int kInstallerHeight = 314;

// The card back's lattice in a white margin, and over it a hand fanned out as a player
// holds it: the hearts from ten to ace, the game's best hand.
void DrawInstallerPicture(QPainter& painter);

}  // namespace quintel::cardart
