#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace dogear {

/// The sum, stopping at the ends of `int`. For balances and counters, which a saved game may hold at any value.
[[nodiscard]] constexpr int SaturatingAdd(std::int64_t a, std::int64_t b) {
    return static_cast<int>(
        std::clamp<std::int64_t>(a + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace dogear
