#include "host/display/window.h"

#include <SDL_image.h>
#include <malloc.h>

#include <cmath>

#include "host/system_clock.h"
#include "platform/core/log.h"
#include "platform/runtime.h"

namespace dogear {
namespace {

constexpr PixelSize PhoneShape{540, 1080};
constexpr float ShareOfDisplay = 0.9f;
constexpr PixelSize SmallestWindow{120, 120};
constexpr double ResizeRestSeconds = 0.4;
/// A signal that comes just as a sleep begins is noticed only when that sleep ends.
constexpr double LongestSleep = 1;

double Now() {
    return SystemClock().SteadySeconds();
}

PixelSize SizeForDisplay() {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return PhoneShape;
    const Vec2 share = PixelSize{room.w, room.h}.ToVec2() * ShareOfDisplay;
    return FitInto(PhoneShape, {RoundToPixel(share.x), RoundToPixel(share.y)});
}

SdlHandle<SDL_Window> OpenWindow(const WindowOptions& options, PixelSize size) {
    auto window =
        Own(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                             size.height, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
            "Can't open a window");
    SDL_SetWindowMinimumSize(window.get(), SmallestWindow.width, SmallestWindow.height);
    return window;
}

void SetIcon(SDL_Window& window, const std::filesystem::path& file) {
    if (const SdlHandle<SDL_Surface> icon(IMG_Load(file.c_str())); icon) {
        SDL_SetWindowIcon(&window, icon.get());
    } else {
        Log::Warning("Can't read the window's icon: {}", SDL_GetError());
    }
}

PixelSize SizeOf(SDL_Window& window) {
    PixelSize size;
    SDL_GetWindowSize(&window, &size.width, &size.height);
    return size;
}

/// With one heap that keeps what is freed, a texture gets the memory that `PictureWorkers` has made ready for it. This
/// must come before any other thread has allocated.
void RecycleLargeAllocations() {
#ifdef __GLIBC__
    constexpr int Megabyte = 1 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 32 * Megabyte);
    mallopt(M_TRIM_THRESHOLD, 64 * Megabyte);
#endif
}

/// A finger on a touchpad is nowhere on the screen; it moves the mouse.
bool IsTouchpadFinger(const SDL_Event& event) {
    if (event.type != SDL_FINGERDOWN && event.type != SDL_FINGERMOTION && event.type != SDL_FINGERUP) return false;
    return SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT;
}

/// Safe on any thread.
void WakeEventLoop() {
    SDL_Event event{.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
}

}  // namespace

Window::Window(WindowOptions windowOptions)
    : options(std::move(windowOptions)),
      openingSize(options.size ? *options.size : SizeForDisplay()),
      window(OpenWindow(options, openingSize)),
      renderer(CreateRenderer(*window)),
      workers(WakeEventLoop) {
    RecycleLargeAllocations();
    SDL_StopTextInput();
    // Not sooner: choosing a renderer may replace the window with another.
    SDL_ShowWindow(window.get());
    Measure();
}

void Window::Run(Runtime& runtime) {
    // Only now, so that the first frame has not waited for it.
    if (!options.iconFile.empty()) SetIcon(*window, options.iconFile);
    while (AwaitFrame(runtime)) runtime.RunFrame();
}

bool Window::AwaitFrame(Runtime& runtime) {
    while (!isClosed) {
        const double workIn = runtime.SecondsUntilNextFrame().value_or(LongestSleep);
        const double now = Now();
        const double frameIn = std::max(workIn, earliestFrame - now);
        HandleEvents(runtime, std::min(frameIn, reshapeTime ? *reshapeTime - now : LongestSleep));
        if (reshapeTime && Now() >= *reshapeTime) RestoreShape();
        if (frameIn > 0 || isClosed) continue;

        // A frame that is a little late does not delay the next, but time spent at rest is not made up for.
        const double period = 1.0 / std::max(runtime.TargetFrameRate(), 1);
        earliestFrame = (now - earliestFrame < period ? earliestFrame : now) + period;
        return true;
    }
    return false;
}

ScreenMetrics Window::Metrics() const {
    const auto scaled = [this](int inset) { return inset * viewport.height / openingSize.height; };
    return {viewport.width, viewport.height, scaled(options.topInset), scaled(options.bottomInset)};
}

std::unique_ptr<ITexture> Window::CreateTexture(PixelSize size, TextureOptions textureOptions) {
    return renderer.CreateTexture(size, textureOptions);
}

void Window::SetTextEntry(bool isOn) {
    if (isOn) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

std::string Window::ClipboardText() const {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Window::HandleEvents(Runtime& runtime, double longestWait) {
    const auto milliseconds = static_cast<int>(std::ceil(std::clamp(longestWait, 0.0, LongestSleep) * 1000));
    if (milliseconds > 0) SDL_WaitEventTimeout(nullptr, milliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, runtime);
}

void Window::Handle(const SDL_Event& event, Runtime& runtime) {
    if (event.type == SDL_QUIT) return Close();
    if (event.type == SDL_WINDOWEVENT) return HandleWindowEvent(event, runtime);
    if (!IsTouchpadFinger(event)) ForwardInput(event, geometry, runtime.GetInput());
}

void Window::HandleWindowEvent(const SDL_Event& event, Runtime& runtime) {
    // A window that has merely lost the keyboard is still watched and scrolled, and must not look hung.
    runtime.SetFocus((SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0);
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: return runtime.Interrupt();
        case SDL_WINDOWEVENT_SIZE_CHANGED: reshapeTime = Now() + ResizeRestSeconds; [[fallthrough]];
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: Measure(); [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED: return runtime.GetGraphics().MarkDirty();
        default: return;
    }
}

void Window::Measure() {
    PixelSize pixels;
    SDL_GetWindowSizeInPixels(window.get(), &pixels.width, &pixels.height);
    // All of it is the screen: the game keeps its own shape on one that is too wide for it, and fills the sides.
    viewport = {0, 0, pixels.width, pixels.height};
    const Vec2 points = SizeOf(*window).ToVec2();
    geometry = {points, pixels.ToVec2().x / points.x, viewport.ToRect().Min()};
}

void Window::RestoreShape() {
    reshapeTime.reset();
    const PixelSize size = SizeOf(*window);
    const PixelSize shaped = FitInto(openingSize, size);
    const bool isFixed = SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN);
    if (shaped == size || isFixed || std::exchange(lastReshapedSize, size) == size) return;
    SDL_SetWindowSize(window.get(), shaped.width, shaped.height);
}

}  // namespace dogear
