#include "bench/timed_game.h"

#include "platform/core/log.h"
#include "services/scenes/scene_names.h"

namespace dogear {
namespace {

constexpr float LaunchPace = 10;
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
          if (level == LogLevel::Error) loggedError = text;
      })),
      installation({.contentFolder = library.Path(), .dataFolder = dataFolder.Path()}),
      application(installation, clock, display, display.window, Desktop()) {
    application.Start();
    SetPace(LaunchPace);
    AwaitScene(SceneNames::GameScene);
    SetPace(1);
    frames = {frames.back()};
}

void TimedGame::Wait(double seconds) {
    RunUntil([] { return false; }, seconds);
}

void TimedGame::AwaitScene(const std::string& name) {
    Await(name, [&] { return GetRuntime().Scenes().OpenSceneName() == name; });
}

std::vector<Vec2> TimedGame::Find(std::string_view target) {
    std::vector<Vec2> pixels;
    for (const ReachableControl& control : ReadScreen(GetRuntime()).controls) {
        if (control.Answers(target)) pixels.push_back(control.tapPixel);
    }
    return pixels;
}

void TimedGame::Tap(const std::string& target) {
    Await(target, [&] { return !Find(target).empty(); });
    TouchAt(Find(target).front());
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

void TimedGame::Await(const std::string& what, const std::function<bool()>& hasCome) {
    RunUntil(hasCome, PatienceSeconds);
    if (!hasCome()) throw std::runtime_error("Waited in vain for " + what);
}

void TimedGame::RunUntil(const std::function<bool()>& isDone, double seconds) {
    Scope scope = GetRuntime().GetScope().MakeChild();
    bool isOver = false;
    scope.Spawn(SetAfter(scope, seconds, isOver));
    while (!isOver && !isDone()) Frame();
}

void TimedGame::Frame() {
    if (!display.window.AwaitFrame(GetRuntime())) throw std::runtime_error("The window was closed");
    const double start = Now();
    GetRuntime().RunFrame();
    frames.push_back({.seconds = Now() - start, .submitSeconds = std::exchange(display.submitSeconds, 0)});
    if (!loggedError.empty()) throw std::runtime_error("The game logged an error: " + loggedError);
}

}  // namespace dogear
