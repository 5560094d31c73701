/*
 * Draws frames on a small square screen, for tests that look at single pixels. A test places
 * elements with `Pixels`, runs frames, then compares what `At` reads with `IsAboutRgb`.
 */
#pragma once

#include <gmock/gmock.h>

#include "support/screen.h"

namespace dogear {

MATCHER_P(IsAboutRgb, rgb, "") {
    // Each channel may be off by up to 4: 0x10 matches 0x14 but not 0x15.
    const auto differs = [&](unsigned shift) {
        return std::abs(static_cast<int>(arg >> shift & 0xFFU) - static_cast<int>(rgb >> shift & 0xFF)) > 4;
    };
    *result_listener << "which is " << Color::Rgb(arg).ToHex();
    return !differs(0) && !differs(8) && !differs(16);
}

/// A small screen that draws its frames. Places are in its pixels, from the top left corner.
struct Drawing : Screen, testing::Test {
    static constexpr int Side = 108;
    static constexpr float UnitsPerPixel = Canvas::Width / Side;

    Drawing() : Screen({Side, Side}) { runtime.SetDrawsFrames(true); }

    using Screen::Run;

    static Placement Pixels(float x, float y, float width, float height) {
        // Pixels count downwards and canvas units upwards, hence the minus: (10, 20) sized 30 by
        // 40 has its centre at (25, -40).
        const Vec2 center{x + width / 2, -y - height / 2};
        return {Anchor::TopLeft, Anchor::TopLeft, Anchor::Center, center * UnitsPerPixel,
                Vec2{width, height} * UnitsPerPixel};
    }

    [[nodiscard]] Graphics& GetGraphics() { return runtime.GetGraphics(); }
    [[nodiscard]] std::uint32_t At(int x, int y) const { return display.RgbAt(x, y); }
};

}  // namespace dogear
