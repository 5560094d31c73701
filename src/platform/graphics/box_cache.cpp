/*
 * Paints boxes with round corners, a gradient, a border and a shadow into textures, and keeps them
 * for reuse. On a miss, `Get` has `Paint` work out each pixel from its distance to the box's edge,
 * then writes the bitmap to a new texture. `Trim` may drop what no `Get` asked for since the
 * `Trim` before, so a returned texture must not be relied on past a later `Trim`.
 */
#include "platform/graphics/box_cache.h"

#include <cmath>

namespace dogear {
namespace {

constexpr size_t MostEntries = 128;
constexpr std::int64_t MostPixels = 1'000'000;

/// Colours are mixed in this form, in which a transparent one adds no hue of its own.
Color Premultiplied(Color color) {
    return (color * color.a).WithAlpha(color.a);
}

Color Mix(Color from, Color to, float amount) {
    return from + (to - from) * amount;
}

float Reach(const Shadow& shadow) {
    return std::max(std::abs(shadow.offset.x), std::abs(shadow.offset.y));
}

float ShadowStrength(const PanelStyle& style, Vec2 point, Vec2 halfSize) {
    const Shadow& shadow = style.shadow;
    const float distance = DistanceToBox(point - shadow.offset, halfSize, std::max(style.radius, shadow.blur));
    // The shadow fades across its edge: with a blur of 8, the value is 1 at distance -8, 0.5 at 0
    // and 0 at 8. The minimum of 1 avoids dividing by zero when there is no blur.
    const float linear = Coverage(distance / std::max(2 * shadow.blur, 1.0f));
    return linear * linear * (3 - 2 * linear);
}

/// `point` is about the box's centre.
Color Shade(const PanelStyle& style, Vec2 point, Vec2 halfSize) {
    Color color = Premultiplied(style.color);
    if (style.endColor) {
        const float along = style.gradientAxis == Axis::Vertical ? point.y / halfSize.y : point.x / halfSize.x;
        color = Mix(color, Premultiplied(*style.endColor), std::clamp(along / 2 + 0.5f, 0.0f, 1.0f));
    }
    const float distance = DistanceToBox(point, halfSize, style.radius);
    if (style.borderWidth > 0) {
        const Color border = Premultiplied(style.borderColor) + color * (1 - style.borderColor.a);
        // With a border of 3, a point 2 pixels inside the edge is all border, one 3 inside is
        // half, and one 4 inside is all fill.
        color = Mix(border, color, Coverage(distance + style.borderWidth));
    }

    const float coverage = Coverage(distance);
    const bool showsShadow = coverage < 1 && style.shadow.color.a > 0;
    const Color shadow =
        showsShadow ? Premultiplied(style.shadow.color) * ShadowStrength(style, point, halfSize) : Color{};
    // Mixed by coverage, not stacked, so the shadow doesn't show through the inside of a
    // translucent box.
    const Color mixed = Mix(shadow, color, coverage);
    // Smooth sampling blends in the hue of transparent pixels too, so they keep that of the box.
    const Color& hue = mixed.a > 0 ? mixed : color;
    // A `Pixel` is not multiplied by its opacity, so the division undoes `Premultiplied`.
    return hue.a > 0 ? (hue * (1 / hue.a)).WithAlpha(mixed.a) : Color{};
}

Bitmap Paint(const BoxImage& image) {
    Bitmap bitmap(image.TextureSize());
    const Vec2 firstCenter = Vec2{0.5f, 0.5f} - bitmap.size.ToVec2() * 0.5f;
    const Vec2 halfSize = image.size.ToVec2() * 0.5f;
    for (int y = 0; y < bitmap.size.height; ++y) {
        for (int x = 0; x < bitmap.size.width; ++x) {
            const Vec2 point = firstCenter + Vec2{static_cast<float>(x), static_cast<float>(y)};
            bitmap.At(x, y) = ToPixel(Shade(image.style, point, halfSize));
        }
    }
    return bitmap;
}

}  // namespace

// A blur of 8 with an offset of (0, 4) gives 12 on every side, or 14 when smooth.
int BoxImage::Margin() const {
    constexpr int SmoothEdge = 2;
    return RoundToPixel(std::ceil(style.shadow.blur + Reach(style.shadow))) + (isSmooth ? SmoothEdge : 0);
}

int BoxImage::CornerSize() const {
    const float shadowCorner = std::max(style.radius, style.shadow.blur) + Reach(style.shadow);
    return RoundToPixel(std::ceil(std::max(shadowCorner, style.borderWidth)));
}

const ITexture& BoxCache::Get(const BoxImage& image) {
    if (const auto found = std::ranges::find(entries, image, &Entry::image); found != entries.end()) {
        found->isUsed = true;
        return *found->texture;
    }
    auto texture = display.CreateTexture(image.TextureSize(), {.isSmooth = image.isSmooth});
    texture->Write(0, 0, Paint(image));
    return *entries.emplace_back(Entry{image, std::move(texture)}).texture;
}

void BoxCache::Trim() {
    std::int64_t pixels = 0;
    for (const Entry& entry : entries) pixels += entry.image.TextureSize().Area();
    // Neither limit is strict: entries in use stay, however many there are.
    if (entries.size() > MostEntries || pixels > MostPixels) {
        std::erase_if(entries, [](const Entry& entry) { return !entry.isUsed; });
    }
    for (Entry& entry : entries) entry.isUsed = false;
}

}  // namespace dogear
