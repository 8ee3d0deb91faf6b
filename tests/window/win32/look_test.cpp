// SPDX-License-Identifier: MIT
// The Win32 window as it looks in whatever face and theme the system gives it: every caption a
// text can show fits the room the layout leaves it, a text whose caption changes is painted
// whole, and a box shows whether it can be ticked.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "dpi.h"
#include "draws.h"
#include "driver.h"
#include "fakes.h"
#include "fonts.h"
#include "text_fit.h"
#include "wide_text.h"

namespace quintel {
namespace {

using testkit::Placed;

bool IsNotice(ControlId id) { return id == ControlId::Label3 || id == ControlId::Label8; }

class Win32Look : public ::testing::Test {
protected:
    void Open(std::unique_ptr<RandomSource> random) {
        random_ = std::move(random);
        form_ = std::make_unique<TForm1>(*random_, record_, pictures_);
        ShowWindow(form_->Handle(), SW_SHOWNORMAL);
        UpdateWindow(form_->Handle());
        ASSERT_TRUE(testkit::PumpUntil(*form_, [this] { return !form_->Timer1.Active(); }));
    }

    HWND Control(ControlId id) const { return GetDlgItem(form_->Handle(), static_cast<int>(id)); }

    // Where the caption of a text must end: before the first control or frame to its right in
    // its line, a pixel apart, and inside the frame it stands in or the window.
    LONG Room(ControlId text) const {
        const RECT own = Placed(Control(text));
        RECT client;
        GetClientRect(form_->Handle(), &client);
        LONG room = client.right;
        for (std::size_t i = 0; i < kControlCount; ++i) {
            const auto other = static_cast<ControlId>(i);
            if (other == text || (IsNotice(text) && IsNotice(other))) continue;
            const bool frame = kControls[i].kind == Kind::Frame;
            const RECT at = frame ? form_->Frame(other) : Placed(Control(other));
            if (at.top >= own.bottom || own.top >= at.bottom || at.right <= own.left) continue;
            if (frame && at.left <= own.left && own.right <= at.right) {
                room = std::min(room, at.right - Scaled(1, form_->Dpi()));  // inside its outline
            } else {
                room = std::min(room, at.left - 1);
            }
        }
        return room;
    }

    testkit::MemoryRecord store_;
    InlineRecordService record_{store_};
    CardPictures pictures_;
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<TForm1> form_;
};

TEST_F(Win32Look, EveryCaptionFitsTheRoomToItsNeighbour) {
    Open(std::make_unique<testkit::ScriptedRandom>(testkit::kZeros));
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const auto id = static_cast<ControlId>(i);
        if (kControls[i].kind != Kind::Text) continue;
        const auto settable = std::find(kCaptionControls.begin(), kCaptionControls.end(), id);
        for (const std::string& caption : CaptionsOf(id)) {
            if (settable != kCaptionControls.end()) {
                form_->SetCaption(static_cast<Caption>(settable - kCaptionControls.begin()),
                                  caption);
            }
            HWND label = Control(id);
            ASSERT_EQ(testkit::Text(label), caption) << kControls[i].name;
            // The text's window takes the width of its caption in its own font.
            const auto font = reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0));
            const RECT at = Placed(label);
            EXPECT_GE(at.right - at.left, TextWidth(font, Wide(caption))) << caption;
            EXPECT_LE(at.right, Room(id)) << kControls[i].name << " \"" << caption << "\"";
        }
    }
}

// Deals its hands in turn, one for each deal: draws 0, 2, 4, ... give a pair of tens (2S TH 7H
// 8D TD), draws 0, 6, 12, ... a hand of nothing.
class PairThenNothing final : public RandomSource {
public:
    void Seed() override {
        ++deals_;
        next_ = 0;
    }
    std::uint32_t Draw(std::uint32_t bound) override {
        const std::uint32_t step = deals_ % 2 == 1 ? 2 : 6;
        return step * next_++ % 51 % bound;
    }

private:
    int deals_ = 0;
    std::uint32_t next_ = 0;
};

TEST_F(Win32Look, AResultTextIsPaintedWholeWhenItChanges) {
    Open(std::make_unique<PairThenNothing>());
    for (int round = 1; round <= 2; ++round) {  // no card exchanged
        testkit::Click(*form_, form_->Button1);
        testkit::Click(*form_, form_->Button2);
    }
    ASSERT_EQ(testkit::Text(form_->Label4), "Sie haben nichts");
    testkit::Pump(*form_);
    UpdateWindow(form_->Handle());
    const RECT label = Placed(form_->Label4);
    const testkit::Grab shown = testkit::GrabClient(form_->Handle());
    RedrawWindow(form_->Handle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const testkit::Grab fresh = testkit::GrabClient(form_->Handle());
    int stale = 0;
    for (LONG y = label.top; y < label.bottom; ++y) {
        for (LONG x = label.left; x < label.right; ++x) {
            if (shown.At(x, y) != fresh.At(x, y)) ++stale;
        }
    }
    EXPECT_EQ(stale, 0);
}

// The contrast of two colours, as the accessibility guidelines measure it.
double Contrast(DWORD a, DWORD b) {
    const auto luminance = [](DWORD rgb) {
        double sum = 0;
        for (const auto& [shift, weight] : {std::pair{16, 0.2126}, {8, 0.7152}, {0, 0.0722}}) {
            const double c = ((rgb >> shift) & 0xFF) / 255.0;
            sum += weight * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        return sum;
    };
    const double x = luminance(a) + 0.05;
    const double y = luminance(b) + 0.05;
    return x > y ? x / y : y / x;
}

TEST_F(Win32Look, ADisabledBoxIsFlatAndAnEnabledOneStandsOut) {
    Open(std::make_unique<testkit::ScriptedRandom>(testkit::kZeros));
    const DWORD face = testkit::Rgb(GetSysColor(COLOR_BTNFACE));
    const DWORD white = testkit::Rgb(GetSysColor(COLOR_WINDOW));
    const std::vector<HWND> boxes{form_->CheckBox1, form_->CheckBox2, form_->CheckBox3,
                                  form_->CheckBox4, form_->CheckBox5};
    // The most contrast any pixel of the box has against the window, and whether it shows white.
    const auto look = [&](HWND box) {
        const testkit::Grab shot = testkit::GrabClient(form_->Handle());
        const RECT at = Placed(box);
        double most = 1;
        bool whiteInside = false;
        for (LONG y = at.top; y < at.bottom; ++y) {
            for (LONG x = at.left; x < at.right; ++x) {
                most = std::max(most, Contrast(shot.At(x, y), face));
                whiteInside = whiteInside || shot.At(x, y) == white;
            }
        }
        return std::pair{most, whiteInside};
    };
    for (HWND box : boxes) {
        const auto [most, whiteInside] = look(box);
        EXPECT_FALSE(whiteInside);
        EXPECT_LT(most, 2.0);  // a faint outline at most
    }
    testkit::Click(*form_, form_->Button1);
    SetFocus(form_->Button1);  // none of them shows the focus ring
    testkit::Pump(*form_);
    for (HWND box : boxes) {
        UpdateWindow(box);
        const auto [most, whiteInside] = look(box);
        EXPECT_TRUE(whiteInside);
        EXPECT_GE(most, 3.0);
    }
    // A tick and the focus show as well.
    testkit::Click(*form_, form_->CheckBox2);
    SetFocus(form_->CheckBox3);
    testkit::Pump(*form_);
    for (HWND box : boxes) UpdateWindow(box);
    EXPECT_GE(look(form_->CheckBox2).first, 7.0);
    EXPECT_GE(look(form_->CheckBox3).first, 3.0);
}

}  // namespace
}  // namespace quintel
