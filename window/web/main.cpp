// SPDX-License-Identifier: MIT
// Quintel's start in the browser: the random source, the record, the window; then the page's
// events, each handed to the window's controller by a function the page's script calls.
#include <emscripten.h>

#include <cstdint>

#include "layout.h"
#include "main_window.h"
#include "random_source.h"
#include "record.h"
#include "record_inline.h"

namespace {

quintel::TForm1* Form1 = nullptr;

// clang-format off
EM_JS(void, quintel_page_ready, (), {
    Module.page.ready();
});
// The deal's seed, milliseconds since midnight (UTC), by the browser's clock: the C++ clock's
// would bring its error reports, and their formatting, into the page.
EM_JS(std::uint32_t, quintel_time_of_day, (), {
    return Date.now() % 86400000;
});
// clang-format on

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void Button1Click() { Form1->Events().Button1Click(); }
EMSCRIPTEN_KEEPALIVE void Button2Click() { Form1->Events().Button2Click(); }
EMSCRIPTEN_KEEPALIVE void Timer1Timer() { Form1->Events().Timer1Timer(); }
EMSCRIPTEN_KEEPALIVE void quintel_first_frame() { Form1->Events().FirstFrame(); }
EMSCRIPTEN_KEEPALIVE void quintel_posted() { Form1->RunPosted(); }
EMSCRIPTEN_KEEPALIVE void quintel_report_closed() { Form1->Events().ReportClosed(); }
EMSCRIPTEN_KEEPALIVE void quintel_side_window_closed() { Form1->Events().SideWindowClosed(); }

// The main window got the keys, or lost them to a report, a panel beside it or another window.
EMSCRIPTEN_KEEPALIVE void quintel_activated(bool active) {
    if (active) {
        Form1->Events().Activated();
    } else {
        Form1->Events().Deactivated();
    }
}

// A key the page took, by the controller's codes: in the main window (where 0), the rules'
// panel (1) or the analysis' (2). True when it was answered, and is no longer the browser's.
EMSCRIPTEN_KEEPALIVE bool quintel_key(int key, bool modified, bool repeated, int where) {
    quintel::Controller& controller = Form1->Events();
    const auto code = static_cast<char32_t>(key);
    if (where == 1) return controller.RulesKeyDown(code);
    if (where == 2) return controller.AnalysisKeyDown(code);
    return controller.KeyDown(code, modified, repeated);
}

// The main button pressed or released at (x, y) of the main window; another button anywhere.
EMSCRIPTEN_KEEPALIVE void quintel_mouse(bool pressed, bool mainButton, int x, int y) {
    const int slot = mainButton ? quintel::SlotAt(x, y) : 0;
    if (pressed) {
        Form1->Events().CardPressed(slot);
    } else {
        Form1->Events().CardReleased(slot);
    }
}

}  // extern "C"

// The objects live as long as the page; main returns to the browser, which runs the events.
int main() {
    static quintel::ClockRandom random(quintel_time_of_day);
    static quintel::SettingsRecordStore store;
    static quintel::InlineRecordService record(store);
    static quintel::TForm1 form(random, record);
    Form1 = &form;
    quintel_page_ready();
    return 0;
}
