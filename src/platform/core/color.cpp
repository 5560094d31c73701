/*
 * Converts colours from and to hexadecimal text.
 */
#include "platform/core/color.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace dogear {

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so stopping early means bad
    // input. Eight digits just fill 32 bits and cannot overflow.
    if (std::from_chars(text.data(), end, digits, 16).ptr != end) return std::nullopt;
    if (text.size() == 6) return Rgb(digits);
    // "FF000080" gives red FF0000 with alpha 128 / 255, about 0.5.
    return Rgb(digits >> 8U).WithAlpha(static_cast<float>(digits & 0xFFU) / 255);
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace dogear
