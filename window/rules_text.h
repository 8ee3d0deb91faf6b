// SPDX-License-Identifier: MIT
// The rules window's texts, in German, for every front end: how a round goes, what each hand
// pays, the keys, the hint and where the record is kept.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace quintel {

struct RulesText {
    struct Section {
        std::string heading;
        std::string body;  // paragraphs end in '\n'; the window wraps each to its width
    };
    struct KeyRow {
        std::string key;
        std::string what;
        std::string Line() const { return key + ": " + what; }  // as a screen reader reads it
    };

    std::string title;
    Section round;
    // Columns of the pay table; one row per hand category, by its code.
    static constexpr int kHandColumn = 0;
    static constexpr int kWinColumn = 1;
    static constexpr int kBestPlayColumn = 2;  // how often a round ends in it under best play
    static constexpr int kPayColumns = 3;

    std::string paysHeading;
    std::array<std::string, kPayColumns> payColumns;
    std::string payColumnsLine;  // the headings as a screen reader reads them: "Blatt, Gewinn, ..."
    std::vector<std::array<std::string, kPayColumns>> payRows;
    // Each of the rows as a screen reader reads it: "1 Paar: Gewinn 50, Häufigkeit 48,1234 %".
    std::vector<std::string> payLines;
    std::string paysNote;
    std::string settled;  // what a screen reader hears of the row of the hand settled last
    std::string keysHeading;
    std::vector<KeyRow> keys;
    Section hint;
    Section record;
    std::string close;  // the caption of the button that closes the window
};

// The texts with the record's place, as the store names it, filled in.
RulesText Rules(std::string_view recordPlace);

}  // namespace quintel
