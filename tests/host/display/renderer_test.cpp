/*
 * Draws quads into a surface in memory and compares single pixels with colours worked out here. A
 * bitmap becomes a texture, quads that use it are presented in order from back to front, and the
 * surface is then read back. Translucent results are compared with a small tolerance, plain ones
 * exactly. The same screen is presented to several times within a test, so remains of an earlier
 * frame would show.
 */
#include "host/display/renderer.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>

namespace dogear {
namespace {

constexpr PixelRect Screen{0, 0, 48, 40};

/// SDL's own renderer without a graphics processor, drawing into memory.
struct SoftwareScreen {
    SoftwareScreen()
        : surface(Own(SDL_CreateRGBSurfaceWithFormat(0, Screen.width, Screen.height, 32, SDL_PIXELFORMAT_RGB888),
                      "Can't make a surface")),
          renderer(Own(SDL_CreateSoftwareRenderer(surface.get()), "Can't make a renderer")) {}

    /// 0xRRGGBB.
    [[nodiscard]] std::uint32_t At(int x, int y) const {
        // Rows lie `pitch` bytes apart, which may be more than the pixels need, so the step down
        // is made in bytes before the cast to whole pixels.
        const auto* row =
            static_cast<const std::uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
        // The top byte carries no colour in this format and is masked off.
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFFU;
    }

    std::unique_ptr<ITexture> Texture(const Bitmap& bitmap, bool isOpaque = false) {
        auto texture = renderer.CreateTexture(bitmap.size, {.isOpaque = isOpaque});
        texture->Write(0, 0, bitmap);
        return texture;
    }

    // Declared before the renderer, which draws into it: it has to be made first and freed last.
    SdlHandle<SDL_Surface> surface;
    Renderer renderer;
};

// Shift 24 picks alpha, 16 red, 8 green and 0 blue. The cast drops whatever lies above the chosen
// byte.
std::uint8_t Channel(std::uint32_t pixel, unsigned shift) {
    return static_cast<std::uint8_t>(pixel >> shift & 0xFFU);
}

/// `over` with straight alpha, laid over an opaque colour.
std::uint32_t Blend(std::uint32_t under, Pixel over) {
    // For 0x80F0E0D0 over 0xFF0000 alpha is 128 / 255, about 0.502. Red becomes 240 * 0.502 + 255
    // * 0.498, rounded to 247, and the whole 0xF77068.
    const float alpha = static_cast<float>(Channel(over, 24)) / 255;
    std::uint32_t mixed = 0;
    for (const unsigned shift : {16U, 8U, 0U}) {
        const float channel =
            static_cast<float>(Channel(over, shift)) * alpha + static_cast<float>(Channel(under, shift)) * (1 - alpha);
        mixed |= static_cast<std::uint32_t>(std::lround(channel)) << shift;
    }
    return mixed;
}

// Allows each colour channel to be off by 2, as blending in whole numbers may round differently
// from the floats in Blend. The top byte is not compared.
MATCHER_P(IsCloseTo, expected, "") {
    for (const unsigned shift : {16U, 8U, 0U}) {
        if (std::abs(Channel(arg, shift) - Channel(expected, shift)) > 2) return false;
    }
    return true;
}

TEST(Renderer, StretchesAThinTextureAsSdlWouldCopyIt) {
    // A gradient's middle is one pixel across, and its length is seldom stretched; each row is another colour.
    Bitmap column({1, Screen.height});
    Bitmap row({Screen.width, 1});
    // Alpha alone changes along the strip, and reaches 39 * 6 = 234 here and 47 * 5 = 235 in the
    // row, so it never overflows its byte.
    for (int y = 0; y < Screen.height; ++y) column.At(0, y) = Pixel(y * 6) << 24U | 0x2080F0U;
    for (int x = 0; x < Screen.width; ++x) row.At(x, 0) = Pixel(x * 5) << 24U | 0xF08020U;

    SoftwareScreen screen;
    const auto columnTexture = screen.Texture(column);
    const auto rowTexture = screen.Texture(row);
    constexpr Color Under = Color::Rgb(0x404040);
    constexpr Color HalfTint{1, 1, 1, 0.5f};
    const PixelRect clip{0, 0, Screen.width, Screen.height - 8};

    struct Case {
        const char* what;
        const ITexture* texture;
        PixelRect source;
        Color tint;
        PixelRect clip;
        // The texture's pixel after tint and clip but before blending. An alpha of 0 leaves just
        // the colour beneath.
        std::function<Pixel(int x, int y)> expected;
    };
    // The half tint is expected as alpha shifted down one more bit, so 234 becomes 117. The
    // clipped column ends after row 31. The half column shows source row 13 on screen rows 26 and
    // 27.
    const std::vector<Case> cases{
        {"a column",
         columnTexture.get(),
         {0, 0, 1, Screen.height},
         Color::White(),
         Screen,
         [&](int, int y) { return column.At(0, y); }},
        {"a row",
         rowTexture.get(),
         {0, 0, Screen.width, 1},
         Color::White(),
         Screen,
         [&](int x, int) { return row.At(x, 0); }},
        {"a tinted column",
         columnTexture.get(),
         {0, 0, 1, Screen.height},
         HalfTint,
         Screen,
         [&](int, int y) { return (column.At(0, y) >> 25U) << 24U | 0x2080F0U; }},
        {"a clipped column",
         columnTexture.get(),
         {0, 0, 1, Screen.height},
         Color::White(),
         clip,
         [&](int, int y) { return y < clip.height ? column.At(0, y) : 0; }},
        {"half a column, twice as long",
         columnTexture.get(),
         {0, 0, 1, Screen.height / 2},
         Color::White(),
         Screen,
         [&](int, int y) { return column.At(0, y / 2); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // The plain grey goes first, because the translucent texture needs a known colour beneath
        // it.
        const std::vector<Quad> quads{
            {.target = Screen, .color = Under, .clip = Screen},
            {.texture = test.texture, .source = test.source, .target = Screen, .color = test.tint, .clip = test.clip}};
        screen.renderer.Present(quads, Screen);
        for (int y = 0; y < Screen.height; ++y) {
            for (int x = 0; x < Screen.width; ++x) {
                ASSERT_THAT(screen.At(x, y), IsCloseTo(Blend(0x404040U, test.expected(x, y)))) << x << ", " << y;
            }
        }
    }
}

TEST(Renderer, ShowsNothingOfAnEarlierFrameOrOfWhatIsHidden) {
    SoftwareScreen screen;
    Bitmap paper({Screen.width, Screen.height});
    std::ranges::fill(paper.pixels, 0xFFF0E0D0U);
    const auto opaque = screen.Texture(paper, true);
    const Quad red{.target = Screen, .color = Color::Rgb(0xFF0000), .clip = Screen};
    const Quad backdrop{
        .texture = opaque.get(), .source = Screen, .target = Screen, .color = Color::White(), .clip = Screen};
    const Quad dot{.target = {4, 4, 2, 2}, .color = Color::Rgb(0x0000FF), .clip = Screen};

    // The backdrop is opaque and fills the screen, so none of the red below it may show, while the
    // dot above it must.
    screen.renderer.Present(std::vector{red, backdrop, dot}, Screen);
    EXPECT_EQ(screen.At(0, 0), 0xF0E0D0U);
    EXPECT_EQ(screen.At(4, 4), 0x0000FFU);

    // Nothing covers the screen now, so it starts from black.
    screen.renderer.Present(std::vector{dot}, Screen);
    EXPECT_EQ(screen.At(0, 0), 0x000000U);
    EXPECT_EQ(screen.At(5, 5), 0x0000FFU);

    // A translucent or a turned backdrop hides nothing.
    Quad faded = backdrop;
    faded.color = {1, 1, 1, 0.5f};
    Quad turned = backdrop;
    // On its side the picture is 40 wide and can't fill 48 columns, so the red shows in the
    // corner.
    turned.degrees = 90;
    screen.renderer.Present(std::vector{red, faded}, Screen);
    EXPECT_THAT(screen.At(20, 20), IsCloseTo(Blend(0xFF0000U, 0x80F0E0D0U)));
    screen.renderer.Present(std::vector{red, turned}, Screen);
    EXPECT_EQ(screen.At(0, 0), 0xFF0000U);

    // Beside a smaller viewport, the output stays black.
    const PixelRect viewport{8, 0, Screen.width - 16, Screen.height};
    const PixelRect inside{0, 0, viewport.width, viewport.height};
    // Fills the whole output with red first, so that anything left beside the viewport would be
    // seen.
    screen.renderer.Present(std::vector{red}, Screen);
    // The quad's own (0, 0) lands on output column 8, since its coordinates count from the
    // viewport's corner.
    screen.renderer.Present(std::vector{Quad{.target = inside, .color = Color::Rgb(0x00FF00), .clip = inside}},
                            viewport);
    EXPECT_EQ(screen.At(0, 0), 0x000000U);
    EXPECT_EQ(screen.At(8, 0), 0x00FF00U);
}

}  // namespace
}  // namespace dogear
