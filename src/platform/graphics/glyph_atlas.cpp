/*
 * Draws each glyph once for a given typeface, shape and subpixel position, packs it into texture
 * pages and hands out stamps that say what to copy where. A lookup that misses rasterizes the
 * glyph, finds room on the last page and writes it there. Stamps point into the pages without
 * owning them, so both are dropped together.
 */
#include "platform/graphics/glyph_atlas.h"

#include <cstdlib>

#include "platform/text/typeface.h"

namespace dogear {
namespace {

constexpr int PageSize = 512;
constexpr size_t MostPages = 6;
constexpr int LargestEm = 2 * PageSize;

/// Sizes and positions are told apart to a quarter of a pixel.
constexpr int StepBits = 2;
constexpr int Steps = 1 << StepBits;

int ToSteps(float pixels) {
    return RoundToPixel(pixels * Steps);
}

Vec2 FromSteps(int x, int y) {
    return Vec2{static_cast<float>(x), static_cast<float>(y)} * (1.0f / Steps);
}

}  // namespace

GlyphAtlas::Stamp GlyphAtlas::Get(const Typeface& typeface, unsigned glyph, const Transform& toPixels) {
    const int x = ToSteps(toPixels.origin.x);
    const int y = ToSteps(toPixels.origin.y);
    // The key holds just the fraction of the origin, so a glyph is shared between whole-pixel
    // positions. An x of 10.25 is 41 steps: 41 & 3 leaves 1 for the key, and 41 >> 2 adds 10
    // pixels to the copied stamp below.
    const Key key{&typeface,
                  glyph,
                  {ToSteps(toPixels.xAxis.x), ToSteps(toPixels.xAxis.y), ToSteps(toPixels.yAxis.x),
                   ToSteps(toPixels.yAxis.y), x & (Steps - 1), y & (Steps - 1)}};
    auto found = stamps.find(key);
    if (found == stamps.end()) found = stamps.emplace(key, Rasterize(key)).first;

    Stamp stamp = found->second;
    stamp.target.x += x >> StepBits;
    stamp.target.y += y >> StepBits;
    return stamp;
}

void GlyphAtlas::Trim() {
    if (pages.size() <= MostPages) return;
    // The shelf can stay as it is, since Allocate resets it when there are no pages.
    stamps.clear();
    pages.clear();
}

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    size_t hash = std::hash<const Typeface*>()(key.typeface) + key.glyph;
    for (const int part : key.transform) hash = hash * 8191 + static_cast<size_t>(part);
    return hash;
}

GlyphAtlas::Stamp GlyphAtlas::Rasterize(const Key& key) {
    const auto& steps = key.transform;
    // Glyphs with a part beyond 1024 pixels get an empty stamp, which is remembered like any
    // other.
    if (std::ranges::any_of(steps, [](int part) { return std::abs(part) > LargestEm * Steps; })) return {};
    const auto raster = key.typeface->Rasterize(
        key.glyph, {FromSteps(steps[0], steps[1]), FromSteps(steps[2], steps[3]), FromSteps(steps[4], steps[5])});
    const PixelSize size = raster.bitmap.size;
    if (size.Area() == 0) return {};

    const PixelRect source = Allocate(size);
    // Allocate may have just added a page, and its place always refers to the last one.
    pages.back()->Write(source.x, source.y, raster.bitmap);
    return {pages.back().get(), source, {raster.left, raster.top, size.width, size.height}};
}

PixelRect GlyphAtlas::Allocate(PixelSize size) {
    // Starts a new row below the tallest glyph of this one. With 500 pixels filled, a glyph 20
    // wide doesn't fit in 512 and goes to the left edge of the next row.
    if (shelf.width + size.width > PageSize) shelf = {.y = shelf.y + shelf.height};
    // A glyph larger than a page gets a texture that is enlarged to hold it.
    if (pages.empty() || shelf.y + size.height > PageSize || size.width > PageSize) {
        pages.push_back(display.CreateTexture({std::max(size.width, PageSize), std::max(size.height, PageSize)}, {}));
        shelf = {};
    }
    const PixelRect place{shelf.width, shelf.y, size.width, size.height};
    shelf.width += size.width;
    shelf.height = std::max(shelf.height, size.height);
    return place;
}

}  // namespace dogear
