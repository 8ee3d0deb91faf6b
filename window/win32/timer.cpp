// SPDX-License-Identifier: MIT
// The window's timer.
#include "timer.h"

namespace quintel {

// SetTimer with the same window and id replaces a running timer, so SetInterval restarts it here.
void TTimer::Start(HWND window) {
    window_ = window;
    SetTimer(window_, id_, static_cast<UINT>(interval_), nullptr);
}

void TTimer::Stop() {
    // Stopping an inactive timer does nothing.
    if (window_ != nullptr) KillTimer(window_, id_);
    window_ = nullptr;
}

void TTimer::SetInterval(int intervalMs) {
    interval_ = intervalMs;
    if (window_ != nullptr) Start(window_);
}

}  // namespace quintel
