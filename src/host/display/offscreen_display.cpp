/*
 * Draws frames in software into a surface in memory, from which the last one can be read or saved.
 */
#include "host/display/offscreen_display.h"

#include <SDL_image.h>

namespace dogear {

// The renderer draws into the surface, so the surface must be made before it and destroyed after
// it.
OffscreenDisplay::OffscreenDisplay(ScreenMetrics metrics)
    : metrics(metrics),
      surface(Own(SDL_CreateRGBSurfaceWithFormat(0, metrics.width, metrics.height, 32, SDL_PIXELFORMAT_RGB888),
                  "Can't create the offscreen display")),
      renderer(Own(SDL_CreateSoftwareRenderer(surface.get()), "Can't create the software renderer")) {}

std::unique_ptr<ITexture> OffscreenDisplay::CreateTexture(PixelSize size, TextureOptions options) {
    return renderer.CreateTexture(size, options);
}

void OffscreenDisplay::Present(std::span<const Quad> quads) {
    renderer.Present(quads, {0, 0, metrics.width, metrics.height});
}

std::uint32_t OffscreenDisplay::RgbAt(int x, int y) const {
    const auto* pixels = static_cast<const Pixel*>(surface->pixels);
    // The pitch counts bytes and may include padding, so a row's length comes from it, not from
    // the width. `x` and `y` must lie within the surface.
    return pixels[y * (surface->pitch / sizeof(Pixel)) + x] & 0xFFFFFFU;
}

void OffscreenDisplay::SavePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) ThrowSdlError("Can't write " + file.string());
}

}  // namespace dogear
