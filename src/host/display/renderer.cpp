#include "host/display/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

namespace dogear {
namespace {

SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

std::uint8_t Channel(Pixel pixel, unsigned shift) {
    return static_cast<std::uint8_t>(pixel >> shift & 0xFFU);
}

/// As SDL tints a texture's pixel.
std::uint8_t Tint(std::uint8_t channel, std::uint8_t tint) {
    return static_cast<std::uint8_t>((channel * tint + 127) / 255);
}

struct Texture final : ITexture {
    /// `kept` is empty, or the size of the texture.
    Texture(SdlHandle<SDL_Texture> handle, bool isOpaque, Bitmap kept)
        : handle(std::move(handle)), isOpaque(isOpaque), kept(std::move(kept)) {}

    void Write(int x, int y, const Bitmap& bitmap) override {
        const SDL_Rect area{x, y, bitmap.size.width, bitmap.size.height};
        SDL_UpdateTexture(handle.get(), &area, bitmap.pixels.data(), area.w * static_cast<int>(sizeof(Pixel)));
        if (kept.pixels.empty()) return;
        for (int row = 0; row < bitmap.size.height; ++row) {
            const auto from = bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(row) * bitmap.size.width;
            std::copy(from, from + bitmap.size.width, &kept.At(x, y + row));
        }
    }

    SdlHandle<SDL_Texture> handle;
    bool isOpaque;
    Bitmap kept;  ///< What was written, for bands.
};

bool Contains(const PixelRect& outer, const PixelRect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.width >= inner.x + inner.width &&
           outer.y + outer.height >= inner.y + inner.height;
}

/// Whether it covers all of `screen` with pixels that nothing shows through.
bool Hides(const Quad& quad, const PixelRect& screen) {
    const auto* texture = static_cast<const Texture*>(quad.texture);
    return quad.degrees == 0 && ToByte(quad.color.a) == SDL_ALPHA_OPAQUE && (!texture || texture->isOpaque) &&
           Contains(quad.target, screen) && Contains(quad.clip, screen);
}

/// Without a graphics processor, SDL blends a stretched copy pixel by pixel, and fills a rectangle of one colour about
/// three times faster. So a strip that is stretched across, such as a gradient, is drawn as bands of colour. False if
/// this one can't be.
bool DrawBands(SDL_Renderer* renderer, const Quad& quad, const Texture& texture) {
    const PixelRect& source = quad.source;
    const PixelRect& target = quad.target;
    const bool isColumn = source.width == 1 && target.width > 1;
    const bool isRow = source.height == 1 && target.height > 1;
    if (texture.kept.pixels.empty() || (!isColumn && !isRow) || source.IsEmpty() || target.IsEmpty()) return false;

    // Along the bands: rows of a stretched column, or columns of a stretched row.
    const auto bandRect = [&](int start, int length) -> SDL_Rect {
        return isColumn ? SDL_Rect{target.x, start, target.width, length}
                        : SDL_Rect{start, target.y, length, target.height};
    };
    const int targetStart = isColumn ? target.y : target.x;
    const int targetLength = isColumn ? target.height : target.width;
    const int sourceStart = isColumn ? source.y : source.x;
    const int sourceLength = isColumn ? source.height : source.width;
    const int clipStart = isColumn ? quad.clip.y : quad.clip.x;
    const int clipEnd = clipStart + (isColumn ? quad.clip.height : quad.clip.width);
    const int first = std::max(targetStart, clipStart);
    const int end = std::min(targetStart + targetLength, clipEnd);

    const std::uint8_t tint[4]{ToByte(quad.color.r), ToByte(quad.color.g), ToByte(quad.color.b), ToByte(quad.color.a)};
    const auto colorAt = [&](int position) {
        // The nearest source pixel to the centre of this one.
        const auto along =
            (2 * std::int64_t{position - targetStart} + 1) * sourceLength / (2 * std::int64_t{targetLength});
        const int index = sourceStart + static_cast<int>(along);
        const Pixel pixel = isColumn
                                ? texture.kept.pixels[static_cast<size_t>(index) * texture.kept.size.width + source.x]
                                : texture.kept.pixels[static_cast<size_t>(source.y) * texture.kept.size.width + index];
        return SDL_Color{Tint(Channel(pixel, 16), tint[0]), Tint(Channel(pixel, 8), tint[1]),
                         Tint(Channel(pixel, 0), tint[2]), Tint(Channel(pixel, 24), tint[3])};
    };
    const auto fill = [&](SDL_Color color, int start, int length) {
        if (color.a == 0) return;
        SDL_SetRenderDrawBlendMode(renderer, color.a == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        const SDL_Rect rect = bandRect(start, length);
        SDL_RenderFillRect(renderer, &rect);
    };
    const auto same = [](SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };

    if (end <= first) return true;
    int bandStart = first;
    SDL_Color band = colorAt(first);
    for (int position = first + 1; position < end; ++position) {
        const SDL_Color color = colorAt(position);
        if (same(color, band)) continue;
        fill(band, bandStart, position - bandStart);
        band = color;
        bandStart = position;
    }
    fill(band, bandStart, end - bandStart);
    return true;
}

}  // namespace

Renderer::Renderer(SdlHandle<SDL_Renderer> renderer) : renderer(std::move(renderer)) {
    SDL_RendererInfo info{};
    isSoftware = SDL_GetRendererInfo(Get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

std::unique_ptr<ITexture> Renderer::CreateTexture(PixelSize size, TextureOptions options) {
    // Without opacity it is in the window's own format, which the software renderer copies and fades much faster.
    const Uint32 format = options.isOpaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    auto texture = Own(SDL_CreateTexture(Get(), format, SDL_TEXTUREACCESS_STATIC, size.width, size.height),
                       "Can't create a texture");
    SDL_SetTextureScaleMode(texture.get(), options.isSmooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    // Such as a gradient without corners. A strip is short, so keeping a copy costs next to nothing.
    const bool isStrip = size.width == 1 || size.height == 1;
    const bool mayBeBanded = isSoftware && isStrip && !options.isOpaque && !options.isSmooth;
    return std::make_unique<Texture>(std::move(texture), options.isOpaque, mayBeBanded ? Bitmap(size) : Bitmap());
}

void Renderer::Present(std::span<const Quad> quads, const PixelRect& viewport) {
    const SDL_Rect area = ToSdl(viewport);
    SDL_RenderSetViewport(Get(), &area);
    // Nothing beneath the last quad that hides the whole screen, such as a backdrop, needs drawing.
    const PixelRect screen{0, 0, viewport.width, viewport.height};
    const auto hiding =
        std::ranges::find_if(quads.rbegin(), quads.rend(), [&](const Quad& quad) { return Hides(quad, screen); });
    const auto first = hiding == quads.rend() ? quads.begin() : std::prev(hiding.base());
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(Get(), &outputWidth, &outputHeight);
    if (hiding == quads.rend() || !Contains(viewport, {0, 0, outputWidth, outputHeight})) {
        SDL_SetRenderDrawColor(Get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(Get());
    }

    std::optional<PixelRect> clip;
    for (const Quad& quad : std::span(first, quads.end())) {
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
    if (isSoftware && quad.degrees == 0 && DrawBands(Get(), quad, *texture)) return;
    SDL_Texture* handle = texture->handle.get();
    const SDL_Rect source = ToSdl(quad.source);
    SDL_SetTextureBlendMode(handle, blendMode);
    SDL_SetTextureColorMod(handle, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(handle, color.a);
    SDL_RenderCopyEx(Get(), handle, &source, &target, quad.degrees, nullptr, SDL_FLIP_NONE);
}

}  // namespace dogear
