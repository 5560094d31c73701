#pragma once

#include <string>
#include <typeinfo>

namespace dogear {

/// A class's name without its namespace, for the log.
[[nodiscard]] std::string ClassName(const std::type_info& type);

}  // namespace dogear
