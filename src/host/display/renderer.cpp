#include "host/display/renderer.h"

#include <SDL.h>

#include <optional>

namespace dogear {
namespace {

SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

struct Texture final : ITexture {
    Texture(SdlHandle<SDL_Texture> handle, bool isOpaque) : handle(std::move(handle)), isOpaque(isOpaque) {}

    void Write(int x, int y, const Bitmap& bitmap) override {
        const SDL_Rect area{x, y, bitmap.size.width, bitmap.size.height};
        SDL_UpdateTexture(handle.get(), &area, bitmap.pixels.data(), area.w * static_cast<int>(sizeof(Pixel)));
    }

    SdlHandle<SDL_Texture> handle;
    bool isOpaque;
};

}  // namespace

Renderer::Renderer(SdlHandle<SDL_Renderer> renderer) : renderer(std::move(renderer)) {}

std::unique_ptr<ITexture> Renderer::CreateTexture(PixelSize size, TextureOptions options) {
    // Without opacity it is in the window's own format, which the software renderer copies and fades much faster.
    const Uint32 format = options.isOpaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    auto texture = Own(SDL_CreateTexture(Get(), format, SDL_TEXTUREACCESS_STATIC, size.width, size.height),
                       "Can't create a texture");
    SDL_SetTextureScaleMode(texture.get(), options.isSmooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return std::make_unique<Texture>(std::move(texture), options.isOpaque);
}

void Renderer::Present(std::span<const Quad> quads, const PixelRect& viewport) {
    const SDL_Rect area = ToSdl(viewport);
    SDL_RenderSetViewport(Get(), &area);
    SDL_SetRenderDrawColor(Get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(Get());

    std::optional<PixelRect> clip;
    for (const Quad& quad : quads) {
        if (clip != quad.clip) {
            clip = quad.clip;
            const SDL_Rect rect = ToSdl(quad.clip);
            SDL_RenderSetClipRect(Get(), &rect);
        }
        Draw(quad);
    }
    SDL_RenderPresent(Get());
}

void Renderer::Draw(const Quad& quad) {
    const SDL_Color color{ToByte(quad.color.r), ToByte(quad.color.g), ToByte(quad.color.b), ToByte(quad.color.a)};
    const auto* texture = static_cast<const Texture*>(quad.texture);
    const bool isOpaque = color.a == SDL_ALPHA_OPAQUE && quad.degrees == 0 && (!texture || texture->isOpaque);
    const SDL_BlendMode blendMode = isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    const SDL_Rect target = ToSdl(quad.target);

    if (!texture) {
        SDL_SetRenderDrawBlendMode(Get(), blendMode);
        SDL_SetRenderDrawColor(Get(), color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(Get(), &target);
        return;
    }
    SDL_Texture* handle = texture->handle.get();
    const SDL_Rect source = ToSdl(quad.source);
    SDL_SetTextureBlendMode(handle, blendMode);
    SDL_SetTextureColorMod(handle, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(handle, color.a);
    SDL_RenderCopyEx(Get(), handle, &source, &target, quad.degrees, nullptr, SDL_FLIP_NONE);
}

}  // namespace dogear
