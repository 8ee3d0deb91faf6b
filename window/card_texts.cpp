// SPDX-License-Identifier: MIT
// The card's names and texts.
#include "card_texts.h"

#include "card.h"
#include "layout.h"

namespace quintel {

// The suits cycle with n: 1 is Herz, 2 Karo, 3 Pik, 4 Kreuz, and 5 Herz again. The rank comes from
// CardRank.
std::string CardName(int n) {
    static constexpr std::string_view kSuits[] = {"Herz", "Karo", "Pik", "Kreuz"};
    static constexpr std::string_view kRanks[] = {"Zwei",   "Drei",  "Vier", "Fünf", "Sechs",
                                                  "Sieben", "Acht",  "Neun", "Zehn", "Bube",
                                                  "Dame",   "König", "Ass"};
    return std::string(kSuits[(n - 1) % 4]) + ' ' + std::string(kRanks[CardRank(n) - 1]);
}

// The box name is set in German quotation marks, opening „ and closing “.
std::string CardClickDescription(std::string_view boxName) {
    return "Ein Klick setzt oder entfernt das Häkchen bei „" + std::string(boxName) + "“";
}

namespace {

// Both face reports use this, so each begins with kFaceMessageStart followed by the card's number
// and name.
std::string FaceName(int n) {
    return std::string(kFaceMessageStart) + std::to_string(n) + " (" + CardName(n) + ")";
}

}  // namespace

std::string DamagedFaceMessage(int n, std::string_view why) {
    return FaceName(n) + " ist beschädigt: " + std::string(why);
}

// The expected size is the picture size times scale, so a scaled face is checked against its
// scaled size.
std::string MisfitFaceMessage(int n, int width, int height, int scale) {
    return FaceName(n) + " ist " + std::to_string(width) + " × " + std::to_string(height) +
           " Pixel groß statt " + std::to_string(kPictureWidth * scale) + " × " +
           std::to_string(kPictureHeight * scale) + ".";
}

}  // namespace quintel
