// SPDX-License-Identifier: MIT
// TForm1 in the browser: every operation handed to the page's script, Module.page (page.ts).
#include "main_window.h"

#include <emscripten.h>

#include "layout.h"
#include "page_json.h"
#include "record.h"
#include "reports.h"
#include "rules_text.h"

namespace quintel {

namespace {

// clang-format off
EM_JS(void, quintel_show_card, (int n, int left, int top, bool visible), {
    Module.page.showCard(n, left, top, visible);
});
EM_JS(void, quintel_set_text, (const char* id, const char* text), {
    Module.page.setText(UTF8ToString(id), UTF8ToString(text));
});
EM_JS(void, quintel_set_enabled, (const char* id, bool enabled), {
    Module.page.setEnabled(UTF8ToString(id), enabled);
});
EM_JS(void, quintel_set_shown, (const char* id, bool shown), {
    Module.page.setShown(UTF8ToString(id), shown);
});
EM_JS(bool, quintel_is_checked, (const char* id), {
    return Module.page.isChecked(UTF8ToString(id));
});
EM_JS(void, quintel_uncheck, (const char* id), {
    Module.page.uncheck(UTF8ToString(id));
});
EM_JS(bool, quintel_has_focus, (const char* id), {
    return Module.page.hasFocus(UTF8ToString(id));
});
EM_JS(void, quintel_focus, (const char* id), {
    Module.page.focus(UTF8ToString(id));
});
EM_JS(void, quintel_click, (const char* id), {
    Module.page.click(UTF8ToString(id));
});
EM_JS(void, quintel_start_timer, (int interval), {
    Module.page.startTimer(interval);
});
EM_JS(void, quintel_stop_timer, (), {
    Module.page.stopTimer();
});
EM_JS(void, quintel_open_report, (const char* message, const char* explanation), {
    Module.page.openReport(UTF8ToString(message), UTF8ToString(explanation));
});
EM_JS(bool, quintel_panel_open, (const char* id), {
    return Module.page.panelOpen(UTF8ToString(id));
});
EM_JS(void, quintel_show_panel, (const char* id, const char* page), {
    Module.page.showPanel(UTF8ToString(id), JSON.parse(UTF8ToString(page)));
});
EM_JS(void, quintel_close_panel, (const char* id), {
    Module.page.closePanel(UTF8ToString(id));
});
// Where the panel's page stands across or down (what 0), how much of it is in view (1), how long
// it is (2); and its scrolling to a place.
EM_JS(int, quintel_page_metric, (const char* id, bool across, int what), {
    return Module.page.pageMetric(UTF8ToString(id), across, what);
});
EM_JS(void, quintel_page_scroll, (const char* id, bool across, int to), {
    Module.page.pageScroll(UTF8ToString(id), across, to);
});
EM_JS(void, quintel_describe, (const char* id, const char* description), {
    Module.page.describe(UTF8ToString(id), UTF8ToString(description));
});
EM_JS(void, quintel_post, (), {
    Module.page.post();
});
EM_JS(void, quintel_end, (), {
    Module.page.end();
});
// clang-format on

std::string Id(ControlId id) { return std::string(Described(id).name); }
// Each Id overload looks its enum value up in the table of control ids for that kind of control,
// so each enum's order must match the order of its table.
std::string Id(Caption label) { return Id(kCaptionControls[static_cast<std::size_t>(label)]); }
std::string Id(Control control) { return Id(kEnabledControls[static_cast<std::size_t>(control)]); }
std::string Id(Notice label) { return Id(kNoticeControls[static_cast<std::size_t>(label)]); }
// Boxes are numbered from 1, so box 1 is kExchangeBoxes[0]; a box of 0 would reach before the
// table.
std::string Box(int box) { return Id(kExchangeBoxes[static_cast<std::size_t>(box - 1)]); }

// These ids name the two side panels the page carries, and choose the panel in every panel call
// below.
constexpr char kRules[] = "Rules";
constexpr char kAnalysis[] = "Analysis";

}  // namespace

// controller_ is declared after posted_ and steps_, so both already exist when the controller is
// built with this window.
TForm1::TForm1(RandomSource& random, RecordService& record) : controller_(*this, random, record) {}

void TForm1::ShowCardPicture(std::uint16_t left, std::uint16_t top, std::uint8_t n, bool visible) {
    // Card numbers outside 1 to 52 are dropped here and never reach the page.
    if (n >= 1 && n <= 52) quintel_show_card(n, left, top, visible);
}

void TForm1::SetCaption(Caption label, std::string_view text) {
    quintel_set_text(Id(label).c_str(), std::string(text).c_str());
}

void TForm1::SetEnabled(Control control, bool enabled) {
    quintel_set_enabled(Id(control).c_str(), enabled);
}

void TForm1::SetVisible(Notice label, bool visible) {
    quintel_set_shown(Id(label).c_str(), visible);
}

bool TForm1::IsChecked(int box) const { return quintel_is_checked(Box(box).c_str()); }

void TForm1::Uncheck(int box) { quintel_uncheck(Box(box).c_str()); }

// Asks the page about each control in the order of kControls and returns the first one that has
// focus, or nothing when none has it; index i becomes the ControlId, so kControls must stand in
// ControlId order.
std::optional<ControlId> TForm1::Focused() const {
    for (std::size_t i = 0; i < kControlCount; ++i) {
        if (quintel_has_focus(std::string(kControls[i].name).c_str())) {
            return static_cast<ControlId>(i);
        }
    }
    return std::nullopt;
}

void TForm1::Focus(std::optional<ControlId> control) {
    // With no control given, the page is handed an empty id.
    quintel_focus(control ? Id(*control).c_str() : "");
}

void TForm1::Click(ControlId control) { quintel_click(Id(control).c_str()); }

void TForm1::StartTimer1(int intervalMs) { quintel_start_timer(intervalMs); }

void TForm1::StopTimer1() { quintel_stop_timer(); }

void TForm1::OpenReport(const std::string& message) {
    // The explanation shown under the message is derived from the message and the record's place.
    quintel_open_report(message.c_str(), ReportExplanation(message, RecordPlace()).c_str());
}

bool TForm1::RulesOpen() const { return quintel_panel_open(kRules); }

// Opening the rules and marking a category go through the same path: the whole page is built again
// and handed to the panel.
void TForm1::OpenRules(int category) { MarkRules(category); }

void TForm1::CloseRules() { quintel_close_panel(kRules); }

void TForm1::MarkRules(int category) {
    // The page is laid out with the browser's own text widths, so the lines wrap as the page draws
    // them.
    const Page page = RulesPage(Rules(RecordPlace()), category, BrowserMeasure());
    // The page's line step is kept here for ScrollPage, which needs it to scroll that panel.
    steps_[static_cast<std::size_t>(SideWindow::Rules)] = page.step;
    quintel_show_panel(kRules, PageJson(page).c_str());
}

bool TForm1::AnalysisOpen() const { return quintel_panel_open(kAnalysis); }

void TForm1::OpenAnalysis(const AnalysisText& text) { ShowAnalysis(text); }

void TForm1::ShowAnalysis(const AnalysisText& text) {
    const Page page = AnalysisPage(text, BrowserMeasure());
    // The step is stored by SideWindow, beside the rules' step.
    steps_[static_cast<std::size_t>(SideWindow::Analysis)] = page.step;
    quintel_show_panel(kAnalysis, PageJson(page).c_str());
}

void TForm1::CloseAnalysis() { quintel_close_panel(kAnalysis); }

// Reads the panel's position (0), its visible extent (1) and its length (2) along the requested
// axis, then lets Scrolled work out the new position from these and the panel's step.
void TForm1::ScrollPage(SideWindow window, PageScroll request) {
    const char* id = window == SideWindow::Rules ? kRules : kAnalysis;
    const bool across = Across(request);
    quintel_page_scroll(
        id, across,
        Scrolled(request, quintel_page_metric(id, across, 0), quintel_page_metric(id, across, 1),
                 quintel_page_metric(id, across, 2), steps_[static_cast<std::size_t>(window)]));
}

void TForm1::ShowText(ControlId text, bool shown) { quintel_set_shown(Id(text).c_str(), shown); }

void TForm1::DescribeCard(int n, std::string_view description) {
    // The id is built as in the page's card images, so card 7 is described on "Image7".
    quintel_describe(("Image" + std::to_string(n)).c_str(), std::string(description).c_str());
}

void TForm1::DescribeBox(int box, std::string_view description) {
    quintel_describe(Box(box).c_str(), std::string(description).c_str());
}

// Each frame owns the card that lies in it (page.ts), and the frames stand in the order of their
// slots: a screen reader meets the cards in that order already.
void TForm1::ReadCardsInOrder(const std::array<int, kHandSize>&) {}

// The page runs the calls once the script that posted them has returned to the browser.
void TForm1::Post(RecordService::Call call) {
    // Only the first call into an empty queue asks the page to post; later calls join the queue
    // until RunPosted empties it.
    posted_.push_back(std::move(call));
    if (posted_.size() == 1) quintel_post();
}

void TForm1::RunPosted() {
    while (!posted_.empty()) {
        // The call is taken off the queue before it runs, so a call that posts another leaves the
        // queue consistent, and the loop runs the new call in the same pass.
        const RecordService::Call call = std::move(posted_.front());
        posted_.pop_front();
        call();
    }
}

// A page cannot end itself: it stops answering, and says so.
void TForm1::EndProgram(int) { quintel_end(); }

}  // namespace quintel
