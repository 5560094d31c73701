#pragma once

#include <filesystem>

#include "host/display/picture_workers.h"
#include "host/display/renderer.h"

namespace dogear {

/// A display in memory, drawn by the same code as the window. It needs no video driver.
///
/// Pictures arrive when they are decoded, as on any display; `Graphics::DrawStill` draws a frame that has them all.
class OffscreenDisplay final : public IDisplay {
public:
    explicit OffscreenDisplay(ScreenMetrics metrics);

    [[nodiscard]] ScreenMetrics Metrics() const override { return metrics; }
    /// As a window that the player resizes. What is drawn afterwards is cut to the size that it was made with.
    void Resize(ScreenMetrics newMetrics) { metrics = newMetrics; }
    [[nodiscard]] IPictureDecoder& Decoder() override { return workers; }
    [[nodiscard]] std::unique_ptr<ITexture> CreateTexture(PixelSize size, TextureOptions options) override;
    void Present(std::span<const Quad> quads) override;

    /// Of the last frame, as 0xRRGGBB.
    [[nodiscard]] std::uint32_t RgbAt(int x, int y) const;
    /// Writes the last frame; throws if it can't.
    void SavePng(const std::filesystem::path& file) const;

private:
    ScreenMetrics metrics;
    SdlHandle<SDL_Surface> surface;
    Renderer renderer;
    PictureWorkers workers;
};

}  // namespace dogear
