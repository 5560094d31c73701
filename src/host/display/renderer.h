#pragma once

#include "host/display/sdl_handle.h"
#include "platform/device/display.h"

namespace dogear {

/// Draws quads with one of SDL's renderers, on a graphics processor or without.
class Renderer {
public:
    explicit Renderer(SdlHandle<SDL_Renderer> renderer);

    [[nodiscard]] SDL_Renderer* Get() const { return renderer.get(); }
    [[nodiscard]] std::unique_ptr<ITexture> CreateTexture(PixelSize size, TextureOptions options);
    /// `viewport` is the part of the output that the quads' coordinates refer to. The rest is black.
    void Present(std::span<const Quad> quads, const PixelRect& viewport);

private:
    void Draw(const Quad& quad);

    SdlHandle<SDL_Renderer> renderer;
    bool isSoftware = false;  ///< Without a graphics processor.
};

}  // namespace dogear
