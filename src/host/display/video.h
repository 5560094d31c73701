#pragma once

#include "host/display/sdl_handle.h"

namespace dogear {

/// SDL's connection to the display, open for as long as this lives. Meanwhile SIGINT and SIGTERM are quit events.
class Video {
public:
    /// Throws if there is no display.
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
};

/// Uses the graphics processor if there is a real one, and SDL's software renderer otherwise. The environment
/// variable SDL_RENDER_DRIVER overrules this.
[[nodiscard]] SdlHandle<SDL_Renderer> CreateRenderer(SDL_Window& window);

}  // namespace dogear
