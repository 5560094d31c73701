#include "platform/ui/graphics.h"

#include "platform/core/clock.h"
#include "platform/text/typeface.h"
#include "platform/ui/painter.h"

namespace dogear {

Graphics::Graphics(const IClock& clock, IDisplay& display, std::filesystem::path assetsFolder)
    : clock(clock),
      display(display),
      fonts(std::make_unique<FontLibrary>(assetsFolder / "fonts")),
      painter(std::make_unique<Painter>(display, std::move(assetsFolder))) {}

Graphics::~Graphics() = default;

ScreenMetrics Graphics::Metrics() const {
    return display.Metrics();
}

void Graphics::KeepShape(float widthOverHeight, Color surround) {
    widestShape = widthOverHeight;
    painter->SetSurround(surround);
    MarkDirty();
}

PixelRect Graphics::CanvasArea() const {
    const ScreenMetrics metrics = display.Metrics();
    const int widest = widestShape ? RoundToPixel(static_cast<float>(metrics.height) * *widestShape) : metrics.width;
    if (metrics.width <= widest) return {0, 0, metrics.width, metrics.height};
    return {(metrics.width - widest) / 2, 0, widest, metrics.height};
}

void Graphics::HoldUntilPicturesArrive() {
    isHolding = true;
    isDirty = true;
}

void Graphics::Draw(std::span<Canvas* const> canvases) {
    if (!NeedsFrame()) return;
    // Cleared first: an error about a picture may be shown in a label.
    isDirty = false;
    PictureFrame frame{.time = clock.SteadySeconds(), .isPatient = isHolding};
    const auto quads = painter->Paint(canvases, CanvasArea(), frame);
    isDirty |= frame.isChanging;
    isHolding &= frame.isMissing;
    if (isHolding) return;
    display.Present(quads);
    ++framesDrawn;
}

void Graphics::DrawStill(std::span<Canvas* const> canvases) {
    PictureFrame frame;
    do {
        display.Decoder().Wait();
        frame = {.time = clock.SteadySeconds(), .isPatient = true, .isStill = true};
        painter->Paint(canvases, CanvasArea(), frame);
    } while (frame.isChanging || painter->Pictures().IsIncomplete());
    MarkDirty();
    Draw(canvases);
}

bool Graphics::NeedsFrame() const {
    return isDirty || painter->Pictures().HasArrivals();
}

size_t Graphics::ResidentPictures() const {
    return painter->Pictures().ResidentCount();
}

}  // namespace dogear
