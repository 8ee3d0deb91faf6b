// SPDX-License-Identifier: MIT
// A name for screen readers on a control whose window text must stay empty, as a check box
// without a caption, and a description beside its name: the system's own accessible object of
// the control, with these texts.
#pragma once

#include <windows.h>

#include <string>

namespace quintel {

// Both live as long as the control; a description is announced as changed.
void SetAccessibleName(HWND control, const std::wstring& name);
void SetAccessibleDescription(HWND control, const std::wstring& description);

}  // namespace quintel
