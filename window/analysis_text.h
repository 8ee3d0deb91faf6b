// SPDX-License-Identifier: MIT
// The analysis window's texts, in German, for every front end: the verdict on the last settled
// round, its holds ranked by expected win, and the tally of the run.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game_state.h"
#include "round_review.h"

namespace quintel {

struct AnalysisText {
    // How many holds are shown at least, best first; the player's is shown wherever it ranks.
    static constexpr int kShownHolds = 5;
    static constexpr int kMostRows = kShownHolds + 1;

    struct Row {
        std::string rank;
        std::array<std::string, kHandSize> cells;  // per dealt card: keep or exchange it
        std::string worth;
        std::string mine;   // marks the player's hold; empty on the others
        bool kept = false;  // the player's hold
        std::string line;   // the whole row as a screen reader reads it
    };
    struct TallyRow {
        std::string label;
        std::string value;
        std::string line;  // both as a screen reader reads them
    };

    std::string title;
    // The first line: the verdict on the last settled round; its round number makes it new
    // with every settlement, so that a screen reader announces each.
    std::string verdict;
    // While the exchange is awaited: that this hand's analysis follows.
    std::string notice;
    std::string rankHeading;
    std::array<std::string, kHandSize> cards;  // the dealt cards; empty before the first round
    std::string cardsLine;                     // the dealt cards as a screen reader reads them
    std::vector<Row> rows;
    std::string tallyHeading;
    std::vector<TallyRow> tally;
    std::string close;  // the caption of the button that closes the window
};

// Every text each column can show: the holds' (the rank, a column per dealt card, the expected
// win, the mark) and the tally's two, so that a page can make each column wide enough for all.
struct AnalysisColumnTexts {
    std::vector<std::vector<std::string>> holds;
    std::vector<std::vector<std::string>> tally;
};
AnalysisColumnTexts ColumnTexts();

// The verdict alone: "Beste Wahl", or what the hold cost ("Kosten: 12,35").
std::string Verdict(const RoundReview& review);
// An expected win or a cost in credits, to two decimals: "76,42".
std::string WorthText(Worth worth);

// `last` the review of the run's last settled round, `rounds` the tally including it;
// `exchangeAwaited` while a dealt hand waits for Tauschen, which the window never gives away.
AnalysisText Analysis(const std::optional<RoundReview>& last, const RunTally& rounds,
                      bool exchangeAwaited);

}  // namespace quintel
