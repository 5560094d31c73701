#include "platform/runtime.h"

#include <algorithm>
#include <utility>

#include "platform/core/log.h"

namespace dogear {

Runtime::Runtime(const IClock& clock, IDisplay& display, IKeyboard& keyboard, IPreferences& preferences,
                 std::filesystem::path assetsFolder)
    : preferences(preferences),
      frameClock(clock),
      graphics(clock, display, std::move(assetsFolder)),
      // The scenes come after the input, which lends them its module; the input asks them only once frames run.
      input(canvases, scope, keyboard, [this] { return scenes.IsSwitchPending(); }) {}

Runtime::~Runtime() {
    Shutdown();
}

void Runtime::Start(const std::string& sceneName) {
    scenes.Load(sceneName);
    SwitchScene();
    Present();
    // The pictures too: the first frame may block for seconds, and a bare window would look hung meanwhile.
    if (drawsFrames) graphics.DrawStill(canvases);
    // Game time begins here, however long it took to get this far.
    frameClock.TakeElapsed();
}

void Runtime::RunFrame() {
    frameClock.SetWorking(true);
    if (hasFocus) {
        Update();
    } else {
        input.Interrupt();
    }
    Present();
    scheduler.EndFrame();
    ForEachCanvas(&Canvas::EndFrame);
    preferences.Commit();
    if (const bool isFailing = preferences.IsFailing(); std::exchange(isSavingFailing, isFailing) != isFailing) {
        RunLoggingFailure("a change of saving", [this, isFailing] { OnSavingFailed.Raise(isFailing); });
    }
    frameClock.SetWorking(false);
}

std::optional<double> Runtime::SecondsUntilNextFrame() const {
    if (drawsFrames && graphics.NeedsFrame()) return 0;
    if (!hasFocus) return std::nullopt;
    if (input.HasQueued() || scenes.IsSwitchPending() || scenes.AwaitsFirstFrame() ||
        std::ranges::any_of(canvases, &Canvas::NeedsFrame)) {
        return 0;
    }
    const auto seconds = scheduler.SecondsUntilWork();
    if (!seconds) return std::nullopt;
    return std::max(*seconds - frameClock.Elapsed(), 0.0);
}

void Runtime::Shutdown() {
    if (scope.GetLifetime().HasEnded()) return;
    scope.Close();
    input.Interrupt();
    input.DropStaleTargets();
    CloseScene();
    canvases.clear();
    overlays.clear();
    scheduler.EndFrame();
    preferences.Flush();
}

void Runtime::SetFocus(bool value) {
    if (std::exchange(hasFocus, value) == value) return;
    input.SetHasFocus(value);
    frameClock.SetPaused(!hasFocus);
    // The sleep since the last frame is counted now, or a timer that a listener starts would have it taken off.
    if (!hasFocus) scheduler.BeginFrame(frameClock.TakeElapsed());
    input.Interrupt();
    RunLoggingFailure("a change of focus", [this, value] { OnFocusChanged.Raise(value); });
    if (!value) preferences.Flush();
}

void Runtime::Interrupt() {
    input.Interrupt();
    preferences.Flush();
}

Canvas& Runtime::AddOverlay() {
    return *canvases.emplace_back(
        overlays.emplace_back(std::make_unique<Canvas>(scope, graphics, input, OnFocusChanged)).get());
}

void Runtime::Update() {
    scheduler.BeginFrame(frameClock.TakeElapsed());
    SwitchScene();
    input.Dispatch();
    ForEachCanvas(&Canvas::RunFirstFrames);
    scenes.RunFirstFrame();
    scheduler.ResumeWaits();
    scheduler.AdvanceTweens();
    // What those steps have shown is not drawn unprepared.
    ForEachCanvas(&Canvas::RunFirstFrames);
    input.DropStaleTargets();
}

void Runtime::SwitchScene() {
    const auto load = scenes.TakePendingLoad();
    if (!load) return;
    const bool replacesAScene = scenes.OpenScene() != nullptr;
    CloseScene();
    scenes.Activate(*load);
    canvases.insert(canvases.begin(), &scenes.OpenScene()->GetCanvas());
    if (replacesAScene) graphics.HoldUntilPicturesArrive();
}

void Runtime::CloseScene() {
    Scene* scene = scenes.OpenScene();
    if (scene == nullptr) return;
    scene->GetScope().Close();
    // What was waiting for the end of a frame may refer to the scene's services.
    scheduler.EndFrame();
    std::erase(canvases, &scene->GetCanvas());
    scenes.CloseScene();
}

void Runtime::Present() {
    ForEachCanvas(&Canvas::LayOut);
    if (drawsFrames) graphics.Draw(canvases);
}

void Runtime::ForEachCanvas(void (Canvas::*step)()) {
    // NOLINTNEXTLINE(modernize-loop-convert): the list may grow meanwhile.
    for (size_t i = 0; i < canvases.size(); ++i) (canvases[i]->*step)();
}

}  // namespace dogear
