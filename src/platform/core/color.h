#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dogear {

/// Red, green, blue and opacity, each from 0 to 1. The default is fully transparent.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    /// The opaque colour 0xRRGGBB.
    static constexpr Color Rgb(std::uint32_t rgb) {
        const auto channel = [rgb](unsigned shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255; };
        return {channel(16), channel(8), channel(0), 1};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }

    /// Reads RRGGBB or RRGGBBAA, with or without a leading "#".
    static std::optional<Color> Parse(std::string_view text);
    /// RRGGBBAA in upper case.
    [[nodiscard]] std::string ToHex() const;

    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(Color, Color) = default;
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float factor) { return x * Color{factor, factor, factor, factor}; }
};

}  // namespace dogear
