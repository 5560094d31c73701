#pragma once

#include <functional>
#include <vector>

#include "app/application.h"
#include "bench/library.h"
#include "host/display/window.h"
#include "host/system_clock.h"
#include "pilot/screen_reader.h"

namespace dogear {

struct FrameTime {
    /// Update, layout, draw list, new textures and the save.
    [[nodiscard]] double OwnSeconds() const { return seconds - submitSeconds; }

    double seconds = 0;
    double submitSeconds = 0;  ///< In which SDL drew the list and showed it; 0 if nothing was drawn.
};

/// A new player's game in the real window and on the real clock, with every frame timed.
///
/// Whatever can't be done throws, and so does a frame that logs an error: a broken game may well be a fast one.
class TimedGame {
public:
    /// Hurries through the launch and the loading screen, and stops after the story's opening frame.
    explicit TimedGame(const Library& library);

    /// Game time passes that many times as fast as real time.
    void SetPace(float pace) { GetRuntime().SetTimeScale(pace); }
    /// In game time.
    void Wait(double seconds);
    /// Until that scene's opening frame has run.
    void AwaitScene(const std::string& name);

    /// Where to tap each reachable control with that name or label.
    [[nodiscard]] std::vector<Vec2> Find(std::string_view target);
    /// Waits for such a control, and taps the first.
    void Tap(const std::string& target);
    /// Two frames: one that presses, and one that releases.
    void TouchAt(Vec2 pixel);
    /// One step of a touch, and its frame.
    void Finger(TouchPhase phase, Vec2 pixel);

    /// Those since the last call, the first time beginning with the story's opening frame.
    std::vector<FrameTime> TakeFrames() { return std::exchange(frames, {}); }
    [[nodiscard]] Vec2 ScreenSize() const;
    [[nodiscard]] UserData& Saved() { return application.Services().userDataService.GetUserData(); }

private:
    /// The window, with a stopwatch on `Present`.
    struct TimedDisplay final : IDisplay {
        [[nodiscard]] ScreenMetrics Metrics() const override { return window.Metrics(); }
        [[nodiscard]] IPictureDecoder& Decoder() override { return window.Decoder(); }
        [[nodiscard]] std::unique_ptr<ITexture> CreateTexture(PixelSize size, TextureOptions options) override {
            return window.CreateTexture(size, options);
        }
        void Present(std::span<const Quad> quads) override;

        Window window{{.title = "Dogear's benchmark"}};
        double submitSeconds = 0;
    };

    [[nodiscard]] Runtime& GetRuntime() { return application.GetRuntime(); }
    /// Throws if it does not come.
    void Await(const std::string& what, const std::function<bool()>& hasCome);
    /// For no longer than `seconds`.
    void RunUntil(const std::function<bool()>& isDone, double seconds);
    /// Sleeps as the game does until a frame is due, and runs it.
    void Frame();

    std::vector<FrameTime> frames;
    std::string loggedError;
    Subscription logSubscription;

    TempFolder dataFolder;
    SystemClock clock;
    Installation installation;
    TimedDisplay display;
    Application application;
};

}  // namespace dogear
