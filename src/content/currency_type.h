/*
 * Gives each currency the name by which `NameOf` and `ParseEnum` convert it; a new one needs its
 * entry in `All`.
 */
#pragma once

#include "content/enum_names.h"

namespace dogear {

enum class CurrencyType {
    Key = 0,
    Hard = 1,  ///< Diamonds.
};

template <>
struct EnumNames<CurrencyType> {
    static constexpr Enumerator<CurrencyType> All[] = {{CurrencyType::Key, "Key"}, {CurrencyType::Hard, "Hard"}};
};

}  // namespace dogear
