#pragma once

#include <string>

namespace dogear {

class BaseNode;

/// Three kinds of node are reported to analytics under a fixed level name instead of their id.
namespace LevelNameHelper {

/// Empty for null and for every other node.
[[nodiscard]] std::string Name(const BaseNode* node);

[[nodiscard]] inline bool IsUnique(const BaseNode* node) {
    return !Name(node).empty();
}

}  // namespace LevelNameHelper
}  // namespace dogear
