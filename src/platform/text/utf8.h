#pragma once

#include <string>
#include <string_view>

namespace dogear::Utf8 {

/// The mark for a letter that is unknown or can't be shown.
constexpr char32_t Replacement = 0xFFFD;

/// What is not valid UTF-8 becomes `Replacement`.
[[nodiscard]] std::u32string Decode(std::string_view text);
[[nodiscard]] std::string Encode(std::u32string_view text);
/// Whether `Decode` would find nothing to replace.
[[nodiscard]] bool IsValid(std::string_view text);
/// Whether it is a control character, such as a tab or a line feed.
[[nodiscard]] constexpr bool IsControl(char32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0);
}

/// The length that the text has in UTF-16 code units.
[[nodiscard]] size_t Utf16Length(std::string_view text);

}  // namespace dogear::Utf8
