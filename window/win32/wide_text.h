// SPDX-License-Identifier: MIT
// The description's UTF-8 as the wide-character API takes it, and back.
#pragma once

#include <string>
#include <string_view>

namespace quintel {

std::wstring Wide(std::string_view utf8);
std::string ToUtf8(std::wstring_view wide);

}  // namespace quintel
