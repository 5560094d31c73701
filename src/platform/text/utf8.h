#pragma once

#include <string>
#include <string_view>

namespace dogear::Utf8 {

/// What is not valid UTF-8 becomes U+FFFD.
[[nodiscard]] std::u32string Decode(std::string_view text);
[[nodiscard]] std::string Encode(std::u32string_view text);
/// The length that the text has in UTF-16 code units.
[[nodiscard]] size_t Utf16Length(std::string_view text);

}  // namespace dogear::Utf8
