#pragma once

#include <algorithm>

namespace dogear {

/// The first of `items` whose `key` (a member or a function) equals `wanted`; null if there is none.
template <class Items, class Wanted, class Key>
[[nodiscard]] auto* FindFirst(Items& items, const Wanted& wanted, Key key) {
    const auto found = std::ranges::find(items, wanted, key);
    return found == std::ranges::end(items) ? nullptr : &*found;
}

}  // namespace dogear
