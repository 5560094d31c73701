#pragma once

#include <string>
#include <string_view>

#include "platform/core/color.h"

/// Builds the markup that labels understand. The text that is wrapped is not escaped.
namespace dogear::RichText {

[[nodiscard]] std::string Bold(std::string_view text);
[[nodiscard]] std::string Italic(std::string_view text);
[[nodiscard]] inline std::string B(std::string_view text) {
    return Bold(text);
}
[[nodiscard]] inline std::string I(std::string_view text) {
    return Italic(text);
}
[[nodiscard]] std::string Color(std::string_view text, std::string_view color);
[[nodiscard]] std::string Color(std::string_view text, dogear::Color color);
[[nodiscard]] std::string Size(std::string_view text, int size);
[[nodiscard]] std::string Uppercase(std::string_view text);

/// Markup that shows `text` letter for letter, whatever tags it seems to hold: for what a player typed.
[[nodiscard]] std::string Literal(std::string_view text);

}  // namespace dogear::RichText
