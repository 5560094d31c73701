#pragma once

#include <cmath>

#include "host/display/offscreen_display.h"
#include "platform/runtime.h"
#include "support/memory_preferences.h"
#include "support/start_time.h"

namespace dogear {

struct FakeKeyboard final : IKeyboard {
    void SetTextEntry(bool value) override { isOn = value; }
    [[nodiscard]] std::string ClipboardText() const override { return clipboard; }

    bool isOn = false;
    std::string clipboard;
};

/// The frame loop on a virtual clock, with an empty scene to add elements to. It draws nothing until it is told to.
///
/// Points are in canvas units from the lower left corner; the default canvas is 1080 by 2160.
struct Screen {
    static constexpr double FrameSeconds = 1.0 / 60;

    explicit Screen(ScreenMetrics metrics = {540, 1080}) : display(metrics) {
        runtime.SetDrawsFrames(false);
        runtime.Scenes().Register("Empty", [this] { return std::make_unique<Scene>(runtime); });
        runtime.Start("Empty");
        Frame(0);
    }

    [[nodiscard]] Canvas& Root() const { return *runtime.Canvases().front(); }
    [[nodiscard]] bool IsAtRest() const { return !runtime.SecondsUntilNextFrame(); }

    /// One frame, after a sleep of any length.
    void Frame(double elapsed = FrameSeconds) {
        clock.Advance(elapsed);
        runtime.RunFrame();
    }
    void Run(double seconds) {
        for (long frame = 0; frame < std::lround(seconds / FrameSeconds); ++frame) Frame();
    }

    /// Queues a touch for the next frame.
    void Push(TouchPhase phase, Vec2 point, int fingerId = 0) {
        runtime.GetInput().PushTouch({fingerId, phase, Root().PixelAt(point)});
    }
    void Tap(Vec2 point) { Drag(point, point, 0); }
    /// Where the element's centre is, whatever a finger would hit there.
    void Tap(const Element& element) {
        Frame(0);
        Tap(element.CanvasRect().Center());
    }
    /// At a steady pace, and lifted while still moving.
    void Drag(Vec2 from, Vec2 to, double seconds) {
        const long steps = std::lround(seconds / FrameSeconds);
        Push(TouchPhase::Began, from);
        for (long step = 1; step <= steps; ++step) {
            Frame();
            Push(TouchPhase::Moved, from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
        }
        Push(TouchPhase::Ended, to);
        Frame();
    }

    VirtualClock clock{StartTime()};
    OffscreenDisplay display;
    FakeKeyboard keyboard;
    MemoryPreferences preferences;
    Runtime runtime{clock, display, keyboard, preferences, DOGEAR_BUILD_DIR "/assets"};
};

}  // namespace dogear
