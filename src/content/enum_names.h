#pragma once

#include <optional>
#include <string_view>

namespace dogear {

/// An enumerator and the name that content files and saved games write for it.
template <class Enum>
struct Enumerator {
    Enum value;
    std::string_view name;
};

/// Specialised beside each enumeration, with `static constexpr Enumerator<Enum> All[]`.
template <class Enum>
struct EnumNames;

/// Empty for a value that is no enumerator.
template <class Enum>
[[nodiscard]] constexpr std::string_view NameOf(Enum value) {
    for (const auto& enumerator : EnumNames<Enum>::All) {
        if (enumerator.value == value) return enumerator.name;
    }
    return {};
}

/// Case-sensitive.
template <class Enum>
[[nodiscard]] constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    for (const auto& enumerator : EnumNames<Enum>::All) {
        if (enumerator.name == name) return enumerator.value;
    }
    return std::nullopt;
}

}  // namespace dogear
