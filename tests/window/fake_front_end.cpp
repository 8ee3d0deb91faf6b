// SPDX-License-Identifier: MIT
// The fake front end's clicks, focus and reports.
#include "fake_front_end.h"

#include <chrono>
#include <stdexcept>

namespace quintel::testkit {

namespace {

// Gives the exchange box number, 1 to kHandSize, by the control's place in kExchangeBoxes; 0 for
// any other control.
int BoxOf(ControlId control) {
    for (int k = 1; k <= kHandSize; ++k) {
        if (kExchangeBoxes[k - 1] == control) return k;
    }
    return 0;
}

}  // namespace

// The index in kEnabledControls is the Control value the window is asked about; a control not
// listed counts as disabled.
bool FakeFrontEnd::Enabled(ControlId control) const {
    for (std::size_t i = 0; i < kEnabledControls.size(); ++i) {
        if (kEnabledControls[i] == control) return window.Enabled(static_cast<Control>(i));
    }
    return false;
}

// Disabled clicks are only counted; the buttons go to the controller, and any other control flips
// its box's tick in the window directly.
void FakeFrontEnd::Click(ControlId control) {
    if (!Enabled(control)) {
        ++disabledClicks;
        return;
    }
    if (control == ControlId::Button1) return controller->Button1Click();
    if (control == ControlId::Button2) return controller->Button2Click();
    const int box = BoxOf(control);
    window.ticked.at(box) = !window.ticked.at(box);
}

void FakeFrontEnd::ShowText(ControlId text, bool shown) {
    if (shown) {
        texts.insert(text);
    } else {
        texts.erase(text);
    }
}

void FakeFrontEnd::DescribeCard(int n, std::string_view description) {
    ++describeCalls;
    // An empty description removes the card's entry, so the map holds only non-empty ones;
    // describeCalls counts both kinds.
    if (description.empty()) {
        descriptions.erase(n);
    } else {
        descriptions[n] = description;
    }
}

void FakeFrontEnd::CloseReport() {
    if (!reportOpen) throw std::logic_error("no report is open");
    reportOpen = false;
    controller->ReportClosed();
}

void FakeFrontEnd::TakeKeys() {
    // The controller hears of it before the focus is cleared, so Focused() still reports the old
    // focus during Deactivated.
    controller->Deactivated();
    active = false;
    focus = std::nullopt;
}

void FakeFrontEnd::GiveKeysBack() {
    // The focus stays empty; only the controller's Focus call puts it back.
    active = true;
    controller->Activated();
}

void FakeFrontEnd::Deliver() {
    // Repeats until a pass runs nothing, so calls posted by delivered calls run too.
    while (posted.Run() > 0) {
    }
}

}  // namespace quintel::testkit
