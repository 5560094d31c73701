#include "host/display/video.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace dogear {
namespace {

bool IsVideoDriver(std::string_view name) {
    return name == SDL_GetCurrentVideoDriver();
}

/// SDL falls back to these drivers, which would run the game where nobody can see it.
bool IsVideoUnseen() {
    return std::ranges::any_of(std::array{"dummy", "evdev", "offscreen"}, IsVideoDriver);
}

/// Where Wayland can't be, its library prints a misleading complaint of its own on being asked.
void SkipAbsentWayland() {
#ifdef SDL_VIDEO_DRIVER_WAYLAND
    const auto isSet = [](const char* variable) { return std::getenv(variable) != nullptr; };
    if (std::ranges::none_of(std::array{"XDG_RUNTIME_DIR", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"}, isSet)) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
#endif
}

/// Merely loading OpenGL to ask would take longer than all the rest of the start.
bool HasGraphicsDevice() {
    return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"}, [](const char* device) {
        std::error_code ignored;
        return std::filesystem::exists(device, ignored);
    });
}

bool IsOpenGlEmulated() {
    if (!SDL_GL_GetCurrentContext()) return false;
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    return name && (SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe"));
}

}  // namespace

Video::Video() {
    // SDL leaves a signal alone if the shell has set it to be ignored, as one does for a job in the background.
    std::signal(SIGINT, SIG_DFL);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SkipAbsentWayland();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        if (!IsVideoUnseen()) return;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    throw std::runtime_error("There is no display to open a window on: check DISPLAY or WAYLAND_DISPLAY.");
}

Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlHandle<SDL_Renderer> CreateRenderer(SDL_Window& window) {
    constexpr std::string_view Failure = "Can't draw in the window";
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // Only X11 can show a frame from memory without the help of OpenGL.
    const bool mayUseSoftware = IsVideoDriver("x11") && (!chosen || std::string_view(chosen) == "software");
    if (!mayUseSoftware) return Own(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC), Failure);

    if (!chosen && HasGraphicsDevice()) {
        SdlHandle<SDL_Renderer> renderer(
            SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        if (renderer && !IsOpenGlEmulated()) return renderer;
    }
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return Own(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE), Failure);
}

}  // namespace dogear
