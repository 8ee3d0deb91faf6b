// SPDX-License-Identifier: MIT
// The windows beside the game where the room cuts them, at the density of the test's screen:
// a scroll bar only where it cuts, the button that closes them always in view below the page,
// and the page scrolled by the keys of a scrolled page as well as by its bars and the wheel.
#include <gtest/gtest.h>

#include <memory>

#include "draws.h"
#include "driver.h"
#include "fakes.h"

namespace quintel {
namespace {

using testkit::Placed;

class WindowsBesideTheGame : public ::testing::Test {
protected:
    void SetUp() override {
        ShowWindow(form_.Handle(), SW_SHOWNORMAL);
        UpdateWindow(form_.Handle());
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(form_.Handle(), MONITOR_DEFAULTTONEAREST), &monitor);
        work_ = monitor.rcWork;
    }

    // The room beside `beside` is what the work area leaves to its right and below it.
    RECT NothingCut() const { return {work_.left, work_.top, work_.left + 1, work_.top + 1}; }
    RECT HeightCut() const { return {work_.left, work_.top, work_.right, work_.bottom - 200}; }
    RECT WidthCut() const { return {work_.left, work_.top, work_.right - 300, work_.bottom}; }

    // The page's place in view, in the page's pixels, by its bar.
    static int At(HWND page, int bar) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_POS;
        GetScrollInfo(page, bar, &info);
        return info.nPos;
    }

    testkit::ScriptedRandom random_{testkit::kZeros};
    testkit::MemoryRecord store_;
    InlineRecordService record_{store_};
    CardPictures pictures_;
    TForm1 form_{random_, record_, pictures_};
    RECT work_{};
};

// One of the two windows beside `beside`.
struct Beside {
    Beside(bool isRules, HWND owner, const RECT& beside) : window(owner) {
        window.Show(isRules ? RulesPage(Rules("Ort"), -1, window.Measure())
                            : AnalysisPage(Analysis(std::nullopt, {}, false), window.Measure()));
        window.PlaceBeside(beside, nullptr);
    }
    HWND Handle() const { return window.Handle(); }
    const ScrolledPage& Parts() const { return window.Parts(); }
    bool PreTranslate(MSG& message) { return window.PreTranslate(message); }
    PageWindow window;
};

// The page's end is the bottom right of the children it holds.
POINT PageEnd(HWND page) {
    POINT end{0, 0};
    for (HWND child = GetWindow(page, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        const RECT at = Placed(child);
        end = {std::max(end.x, at.right), std::max(end.y, at.bottom)};
    }
    return end;
}

// Cut in neither direction, only in the height (a strip below the game) or only in the width (a
// strip to its right): a bar only where the room cuts; the button whole in the client area below
// the page, where it stays while the page scrolls to its end, which the bars bring into view.
TEST_F(WindowsBesideTheGame, ScrollOnlyWhereTheRoomCutsThemAndKeepTheirButtonInView) {
    struct Row {
        const char* name;
        bool rules;
        RECT beside;
        bool vertical, horizontal;
    };
    const Row rows[] = {
        {"analysis, nothing cut", false, NothingCut(), false, false},
        {"rules, height cut", true, HeightCut(), true, false},
        {"analysis, height cut", false, HeightCut(), true, false},
        {"analysis, width cut", false, WidthCut(), false, true},
    };
    for (const Row& row : rows) {
        const Beside window(row.rules, form_.Handle(), row.beside);
        const auto [page, close, margin] = window.Parts();
        const LONG style = GetWindowLongW(page, GWL_STYLE);
        EXPECT_EQ((style & WS_VSCROLL) != 0, row.vertical) << row.name;
        EXPECT_EQ((style & WS_HSCROLL) != 0, row.horizontal) << row.name;
        EXPECT_EQ(GetDlgItem(window.Handle(), IDOK), close);

        RECT client, inside;
        GetClientRect(window.Handle(), &client);
        const RECT button = Placed(close);
        const RECT room = Placed(page);
        EXPECT_TRUE(IntersectRect(&inside, &client, &button) && EqualRect(&inside, &button))
            << row.name;
        EXPECT_GE(button.top, room.bottom) << row.name;
        EXPECT_EQ(button.right, client.right - margin) << row.name;
        EXPECT_EQ(button.bottom, client.bottom - margin) << row.name;

        SendMessageW(page, WM_VSCROLL, SB_BOTTOM, 0);
        SendMessageW(page, WM_HSCROLL, SB_BOTTOM, 0);
        const RECT scrolled = Placed(close);
        EXPECT_TRUE(EqualRect(&button, &scrolled)) << row.name;
        RECT seen;
        GetClientRect(page, &seen);
        const POINT end = PageEnd(page);
        EXPECT_LE(end.x, seen.right) << row.name;
        EXPECT_LE(end.y, seen.bottom) << row.name;
    }
}

// With the focus in the window, which its page takes first, the arrows scroll by a line, Page Up
// and Page Down by what is in view, Home and End to the top and the end, as on Linux; the wheel
// by three lines. Tab takes the focus on to the button.
TEST_F(WindowsBesideTheGame, ScrollByTheKeysOfAScrolledPage) {
    const int line = Scaled(20, form_.Dpi());
    // Opened by the game, whose loop hands their keys to the controller, and placed where the
    // room cuts them.
    const auto open = [this](bool rules, const RECT& room) -> PageWindow& {
        testkit::Key(form_, rules ? VK_F1 : VK_F3);
        PageWindow& window = rules ? *form_.Rules() : *form_.Analysis();
        window.PlaceBeside(room, nullptr);
        SetFocus(window.Handle());
        return window;
    };
    for (const bool rules : {true, false}) {
        // A strip below the game, lower than the other tests': the analysis is short.
        PageWindow& window = open(rules, {work_.left, work_.top, work_.right, work_.bottom - 150});
        HWND page = window.Parts().page;
        ASSERT_EQ(GetFocus(), page);
        RECT seen;
        GetClientRect(page, &seen);
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE;
        GetScrollInfo(page, SB_VERT, &info);
        const int end = info.nMax + 1 - seen.bottom;
        ASSERT_GT(end, seen.bottom + 2 * line);
        struct Step {
            WPARAM key;
            int at;
        };
        for (const Step& step :
             {Step{VK_DOWN, line}, Step{VK_DOWN, 2 * line}, Step{VK_UP, line},
              Step{VK_NEXT, line + seen.bottom}, Step{VK_PRIOR, line}, Step{VK_END, end},
              Step{VK_DOWN, end}, Step{VK_HOME, 0}, Step{VK_UP, 0}}) {
            testkit::Key(form_, step.key);
            EXPECT_EQ(At(page, SB_VERT), step.at) << (rules ? "rules, " : "analysis, ") << step.key;
        }
        SendMessageW(window.Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
        EXPECT_EQ(At(page, SB_VERT), 3 * line);
        testkit::Key(form_, VK_TAB);
        EXPECT_EQ(GetFocus(), window.Parts().close);
        testkit::Key(form_, VK_ESCAPE);
        ASSERT_EQ(rules ? form_.Rules() : form_.Analysis(), nullptr);
    }
    PageWindow& wide = open(false, WidthCut());
    testkit::Key(form_, VK_RIGHT);
    EXPECT_EQ(At(wide.Parts().page, SB_HORZ), line);
    testkit::Key(form_, VK_LEFT);
    EXPECT_EQ(At(wide.Parts().page, SB_HORZ), 0);
}

}  // namespace
}  // namespace quintel
