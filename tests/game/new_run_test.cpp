// SPDX-License-Identifier: MIT
// A new run after a lost game: the state and the window as at start-up, the record as shown.
#include <gtest/gtest.h>

#include "draws.h"
#include "fakes.h"
#include "round.h"

namespace quintel {
namespace {

using testkit::LoggingWindow;
using testkit::NothingHands;  // every deal is 1, 51, 19, 25, 31, a hand of nothing
using testkit::ScriptedRandom;
using testkit::WorkedRecord;

TEST(NewRun, AfterALossStartsAsTheProgramDoesAndKeepsTheRecordAsShown) {
    for (const bool recordShown : {true, false}) {
        GameState state;
        LoggingWindow window;
        ScriptedRandom random(NothingHands());
        WorkedRecord record(window);
        if (recordShown) {
            EXPECT_EQ(record.Tick(state), "");
        }
        while (state.Credit > 0) {
            DealRound(state, window, random);
            window.ticked[2] = true;
            FinishRound(state, window, record.service);
        }
        record.Deliver();
        window.ticked[4] = true;  // left behind, as no box can be after a loss
        DealRound(state, window, random);
        ASSERT_TRUE(window.label8);
        const std::string recordText = window.label10;

        StartNewRun(state, window);

        const GameState fresh;
        EXPECT_EQ(state.Credit, fresh.Credit);
        EXPECT_EQ(state.DrawCounter, fresh.DrawCounter);
        EXPECT_EQ(state.HandCategory, fresh.HandCategory);
        EXPECT_EQ(state.DeckCards, fresh.DeckCards);
        EXPECT_EQ(state.DeckSuits, fresh.DeckSuits);
        EXPECT_EQ(state.HandCards, fresh.HandCards);
        EXPECT_EQ(state.HandSuits, fresh.HandSuits);
        EXPECT_EQ(state.RecordShown, recordShown);

        const LoggingWindow startUp;
        EXPECT_EQ(window.enabled, startUp.enabled);
        EXPECT_EQ(window.ticked, startUp.ticked);
        EXPECT_EQ(window.label3, startUp.label3);
        EXPECT_EQ(window.label8, startUp.label8);
        EXPECT_EQ(window.label2, startUp.label2);
        EXPECT_EQ(window.label4, startUp.label4);
        EXPECT_EQ(window.label6, startUp.label6);
        EXPECT_EQ(window.label10, recordText);
        EXPECT_EQ(window.VisibleHand(), (std::array<int, 5>{}));

        // And the new run plays.
        DealRound(state, window, random);
        EXPECT_EQ(window.label2, "900");
        EXPECT_EQ(window.VisibleHand(), (std::array<int, 5>{1, 51, 19, 25, 31}));
    }
}

}  // namespace
}  // namespace quintel
