#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "host/display/input_events.h"
#include "host/display/picture_workers.h"
#include "host/display/renderer.h"
#include "host/display/video.h"

namespace dogear {

class Runtime;

struct WindowOptions {
    std::string title;
    std::optional<PixelSize> size;  ///< None for a phone's shape, as large as suits the display.
    int topInset = 0;               ///< At the size that it opens with; the insets grow and shrink with it.
    int bottomInset = 0;
    std::filesystem::path iconFile;
};

/// The game's window, which stands in for a phone's screen. It keeps its shape: where the window manager insists on
/// another, all of the window is a screen of that shape, on which the game keeps its own. The game is in the background
/// only while the window is minimised or hidden.
class Window final : public IDisplay, public IKeyboard {
public:
    /// Throws if there is no display.
    explicit Window(WindowOptions options);

    /// Runs frames while there is something to do and sleeps otherwise, until the window is closed or the process
    /// gets SIGINT or SIGTERM.
    void Run(Runtime& runtime);
    /// What `Run` does between two frames: takes in events and sleeps until one is due. False once it is closed.
    [[nodiscard]] bool AwaitFrame(Runtime& runtime);
    /// Ends `Run` as closing the window does.
    void Close() { isClosed = true; }

    [[nodiscard]] ScreenMetrics Metrics() const override;
    [[nodiscard]] IPictureDecoder& Decoder() override { return workers; }
    [[nodiscard]] std::unique_ptr<ITexture> CreateTexture(PixelSize size, TextureOptions textureOptions) override;
    void Present(std::span<const Quad> quads) override { renderer.Present(quads, viewport); }

    void SetTextEntry(bool isOn) override;
    [[nodiscard]] std::string ClipboardText() const override;

private:
    void HandleEvents(Runtime& runtime, double longestWait);
    void Handle(const SDL_Event& event, Runtime& runtime);
    void HandleWindowEvent(const SDL_Event& event, Runtime& runtime);
    void Measure();
    void RestoreShape();

    WindowOptions options;
    Video video;
    PixelSize openingSize;
    SdlHandle<SDL_Window> window;
    Renderer renderer;
    PictureWorkers workers;

    WindowGeometry geometry;
    PixelRect viewport;
    std::optional<double> reshapeTime;  ///< When a resize will have come to rest.
    PixelSize lastReshapedSize;         ///< If it comes back, the window manager insists on it.
    double earliestFrame = 0;
    bool isClosed = false;
};

}  // namespace dogear
