// SPDX-License-Identifier: MIT
// A timer of the window.
#pragma once

#include <windows.h>

namespace quintel {

// It ticks into the window's own message loop while it is active.
class TTimer {
public:
    TTimer(UINT_PTR id, int intervalMs) : id_(id), interval_(intervalMs) {}
    void Start(HWND window);
    void Stop();
    // A new interval restarts an active timer.
    void SetInterval(int intervalMs);
    bool Active() const { return window_ != nullptr; }
    int Interval() const { return interval_; }
    UINT_PTR Id() const { return id_; }

private:
    UINT_PTR id_;
    int interval_;
    HWND window_ = nullptr;  // while active
};

}  // namespace quintel
