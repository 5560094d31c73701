#pragma once

#include <string>

namespace dogear::UidHelper {

/// A new random GUID: 32 lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
[[nodiscard]] std::string Create();

}  // namespace dogear::UidHelper
