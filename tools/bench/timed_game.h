#pragma once

#include <functional>
#include <random>
#include <vector>

#include "app/application.h"
#include "bench/library.h"
#include "host/display/window.h"
#include "host/system_clock.h"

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

    void Wait(double seconds);
    /// Lets game time run fast, for what is waited for rather than measured. It also waits for pictures.
    void Skip(double seconds);
    /// Lets it run fast until that scene's opening frame has run.
    void SkipToScene(const std::string& name);

    /// Taps a reachable control with the first of these names that any has; false if there is none. Of several, such
    /// as answers, it takes one at random, since a wrong answer may lead back to its question.
    bool TapFirstOf(std::initializer_list<std::string_view> names);
    /// Throws if it can't be reached.
    void Tap(const std::string& name);
    /// Two frames: one that presses, and one that releases.
    void TouchAt(Vec2 pixel);
    /// One step of a touch, and its frame.
    void Finger(TouchPhase phase, Vec2 pixel);

    /// Those since the last call, the first time beginning with the story's opening frame.
    std::vector<FrameTime> TakeFrames() { return std::exchange(frames, {}); }
    [[nodiscard]] const std::string& SceneName() { return GetRuntime().Scenes().OpenSceneName(); }
    [[nodiscard]] Vec2 ScreenSize() const;
    [[nodiscard]] UserData& Saved() { return application.Services().userDataService.GetUserData(); }
    /// Of the text that was last handed to the writer.
    [[nodiscard]] size_t SavedBytes() const { return installation.preferences.GetString("UserDataKey").size(); }
    /// The processor time that the thread that writes the saved game has spent on it.
    [[nodiscard]] double WriterSeconds() const { return installation.preferences.WriterSeconds(); }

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
    /// Runs frames, with game time at that multiple of real time, for `seconds` of it or until `isDone`.
    void Run(float pace, double seconds, const std::function<bool()>& isDone = {});
    /// Sleeps as the game does until a frame is due, and runs it.
    void Frame();

    std::vector<FrameTime> frames;
    std::minstd_rand random;
    std::string loggedError;
    Subscription logSubscription;

    TempFolder dataFolder;
    SystemClock clock;
    Installation installation;
    TimedDisplay display;
    Application application;
};

}  // namespace dogear
