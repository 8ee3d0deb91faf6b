// SPDX-License-Identifier: MIT
// A fixed array indexed from 1, as deck positions and hand slots are counted.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace quintel {

template <typename T, std::size_t N>
struct Slots {
    std::array<T, N> items{};

    constexpr T& operator[](std::size_t i) {
        assert(i >= 1 && i <= N);
        return items[i - 1];
    }
    constexpr const T& operator[](std::size_t i) const {
        assert(i >= 1 && i <= N);
        return items[i - 1];
    }
    static constexpr std::size_t size() { return N; }
    friend constexpr bool operator==(const Slots&, const Slots&) = default;
};

}  // namespace quintel
