#pragma once

#include <span>
#include <string>
#include <string_view>

namespace dogear {

/// Something that must stand any bytes. It throws, or crashes, where it doesn't.
struct FuzzTarget {
    std::string_view name;
    std::string_view inputs;  ///< Its folder in tests/fuzz/inputs.
    void (*run)(const std::string& bytes);
};

[[nodiscard]] std::span<const FuzzTarget> FuzzTargets();

}  // namespace dogear
