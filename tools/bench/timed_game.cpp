/*
 * Plays the game in a real window, one frame at a time, and keeps the time that each frame took.
 * Waits, skips and touches all end in Frame, which sleeps until a frame is due, runs it on the
 * stopwatch and throws if the game logged an error meanwhile. The display leaves its own share of
 * that time in submitSeconds, which Frame collects with the same frame.
 */
#include "bench/timed_game.h"

#include <algorithm>

#include "pilot/screen_reader.h"
#include "platform/core/log.h"
#include "services/scenes/scene_names.h"

namespace dogear {
namespace {

constexpr float HurriedPace = 20;
constexpr double PatienceSeconds = 300;

double Now() {
    return SystemClock().SteadySeconds();
}

Task SetAfter(Scope& scope, double seconds, bool& flag) {
    co_await scope.Delay(seconds);
    flag = true;
}

}  // namespace

void TimedGame::TimedDisplay::Present(std::span<const Quad> quads) {
    const double start = Now();
    window.Present(quads);
    submitSeconds = Now() - start;
}

TimedGame::TimedGame(const Library& library)
    : logSubscription(Log::Listen([this](LogLevel level, const std::string& text) {
          // Only kept here, and thrown by Frame once the game's own frame has returned.
          if (level == LogLevel::Error) loggedError = text;
      })),
      installation({.contentFolder = library.Path(), .dataFolder = dataFolder.Path()}),
      application(installation, clock, display, display.window, Desktop()) {
    application.Start();
    SkipToScene(SceneNames::GameScene);
    frames = {frames.back()};
}

void TimedGame::Wait(double seconds) {
    Run(1, seconds);
}

void TimedGame::Skip(double seconds) {
    // One animation starts only in the frame in which another ends, so there must be frames however slow the machine.
    constexpr int Steps = 6;
    for (int step = 0; step < Steps; ++step) {
        display.Decoder().Wait();
        Run(HurriedPace, seconds / Steps);
    }
}

void TimedGame::SkipToScene(const std::string& name) {
    // Patience is in game time: 300 seconds at a pace of 20 are about 15 on the clock.
    Run(HurriedPace, PatienceSeconds, [&] { return SceneName() == name; });
    if (SceneName() != name) throw std::runtime_error(name + " does not open");
}

bool TimedGame::TapFirstOf(std::initializer_list<std::string_view> names) {
    std::vector<ReachableControl> controls = ReadScreen(GetRuntime()).controls;
    std::ranges::shuffle(controls, random);
    const auto rank = [&names](const ReachableControl& control) { return std::ranges::find(names, control.name); };
    // Unlisted controls rank last, at the end of the names. Of equals min_element takes the first,
    // which the shuffle has made a random one.
    const auto first = std::ranges::min_element(controls, {}, rank);
    if (first == controls.end() || rank(*first) == names.end()) return false;
    TouchAt(first->tapPixel);
    return true;
}

void TimedGame::Tap(const std::string& name) {
    if (!TapFirstOf({name})) throw std::runtime_error("Can't tap " + name);
}

void TimedGame::TouchAt(Vec2 pixel) {
    Finger(TouchPhase::Began, pixel);
    Finger(TouchPhase::Ended, pixel);
}

void TimedGame::Finger(TouchPhase phase, Vec2 pixel) {
    GetRuntime().GetInput().PushTouch({.phase = phase, .pixel = pixel});
    Frame();
}

Vec2 TimedGame::ScreenSize() const {
    return PixelSize{display.Metrics().width, display.Metrics().height}.ToVec2();
}

void TimedGame::Run(float pace, double seconds, const std::function<bool()>& isDone) {
    // The timer writes to a local of this call, so it gets a scope that ends here too, even when
    // isDone stops the loop early.
    Scope scope = GetRuntime().GetScope().MakeChild();
    bool isOver = false;
    scope.Spawn(SetAfter(scope, seconds, isOver));
    GetRuntime().SetTimeScale(pace);
    while (!isOver && !(isDone && isDone())) Frame();
    GetRuntime().SetTimeScale(1);
}

void TimedGame::Frame() {
    if (!display.window.AwaitFrame(GetRuntime())) throw std::runtime_error("The window was closed");
    const double start = Now();
    GetRuntime().RunFrame();
    // Reset to 0, so that a frame that draws nothing does not inherit the last one's submit time.
    frames.push_back({.seconds = Now() - start, .submitSeconds = std::exchange(display.submitSeconds, 0)});
    if (!loggedError.empty()) throw std::runtime_error("The game logged an error: " + loggedError);
}

}  // namespace dogear
