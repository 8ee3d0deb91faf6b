// SPDX-License-Identifier: MIT
// A name for screen readers on a control whose window text must stay empty, as a check box
// without a caption: the system's own accessible object of the control, with this name.
#pragma once

#include <windows.h>

#include <string>

namespace quintel {

// Lives as long as the control.
void SetAccessibleName(HWND control, const std::wstring& name);

}  // namespace quintel
