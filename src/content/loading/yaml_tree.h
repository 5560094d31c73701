#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dogear {

struct YamlNode {
    enum class Kind { Null, Text, List, Map };

    Kind kind = Kind::Null;
    int line = 1;
    std::string text;
    /// A list's items; a map's keys and values in turn.
    std::vector<const YamlNode*> children;
    /// A text without quotes that a ` #` on its line ended, as YAML takes the rest of the line for a comment.
    bool isCutByComment = false;
    /// How much work it is to read, with all that its aliases stand for.
    size_t weight = 1;
};

struct YamlError : std::runtime_error {
    YamlError(int line, const std::string& text, std::string likelyCause = {})
        : std::runtime_error(text), line(line), likelyCause(std::move(likelyCause)) {}

    int line;
    /// In a writer's words, what is most often wrong where the parser gives up, such as "the indentation of this
    /// line or the one above"; empty where no one cause stands out.
    std::string likelyCause;
};

/// Parses one document; the first node is its root. Throws `YamlError`.
///
/// Unlike the library's own tree this one is safe to walk: it has no cycles, and its depth and what its aliases
/// expand to are bounded.
[[nodiscard]] std::deque<YamlNode> ParseYaml(std::string_view text);

}  // namespace dogear
