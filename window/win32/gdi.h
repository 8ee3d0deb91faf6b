// SPDX-License-Identifier: MIT
// GDI objects that are deleted with their owner.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace quintel {

struct GdiDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
template <typename Handle>
using Gdi = std::unique_ptr<std::remove_pointer_t<Handle>, GdiDeleter>;

}  // namespace quintel
