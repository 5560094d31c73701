#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/frame_clock.h"
#include "platform/device/preferences.h"
#include "platform/scene.h"
#include "platform/ui/graphics.h"
#include "platform/ui/input.h"

namespace dogear {

/// The frame loop and all that it drives. Whoever owns the window, or stands in for it, calls `RunFrame`.
class Runtime {
public:
    Runtime(const IClock& clock, IDisplay& display, IKeyboard& keyboard, IPreferences& preferences,
            std::filesystem::path assetsFolder);
    ~Runtime();

    /// Opens the first scene and draws all of it, so that there is something to see during a long first frame.
    void Start(const std::string& sceneName);
    /// Scene switch, input, first-frame steps, routines and delays, tweens, layout, drawing, preferences.
    void RunFrame();
    /// How long the loop may sleep unless there is input: 0 while anything moves, none when nothing is pending.
    [[nodiscard]] std::optional<double> SecondsUntilNextFrame() const;
    /// Ends the scene and drops every task, before the services that they refer to are destroyed.
    void Shutdown();

    /// Without the focus the game is in the background: touches are cancelled, the preferences are flushed, and
    /// game time stands still.
    void SetFocus(bool value);
    [[nodiscard]] bool HasFocus() const { return hasFocus; }
    /// The player has turned to something else, but the game is still in sight and goes on: touches are cancelled
    /// and the preferences are flushed.
    void Interrupt();

    [[nodiscard]] int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }
    void SetTimeScale(float scale) { scheduler.SetTimeScale(scale); }
    /// Off, `RunFrame` skips its drawing step, for a run that nobody watches.
    void SetDrawsFrames(bool value) { drawsFrames = value; }

    /// Lasts for the whole run.
    [[nodiscard]] Scope& GetScope() { return scope; }
    [[nodiscard]] SceneManager& Scenes() { return scenes; }
    [[nodiscard]] Input& GetInput() { return input; }
    [[nodiscard]] Graphics& GetGraphics() { return graphics; }

    /// A canvas above every scene, and above earlier overlays, for the rest of the run.
    Canvas& AddOverlay();
    /// The scene's canvas and the overlays, lowest first.
    [[nodiscard]] std::span<Canvas* const> Canvases() const { return canvases; }

    Event<bool> OnFocusChanged;
    /// True when what a frame committed to the preferences could not be written, false when a write succeeds again.
    /// It is told at the end of a frame.
    Event<bool> OnSavingFailed;

private:
    void Update();
    void SwitchScene();
    void CloseScene();
    void Present();
    /// Runs a step on every canvas, also on an overlay that the step itself adds.
    void ForEachCanvas(void (Canvas::*step)());

    IPreferences& preferences;
    bool isSavingFailing = false;
    FrameClock frameClock;
    Scheduler scheduler;
    Scope scope{scheduler};
    Graphics graphics;
    std::vector<Canvas*> canvases;
    Input input;
    SceneManager scenes{input.Module()};
    std::vector<std::unique_ptr<Canvas>> overlays;
    int targetFrameRate = 60;
    bool hasFocus = true;
    bool drawsFrames = true;
};

}  // namespace dogear
