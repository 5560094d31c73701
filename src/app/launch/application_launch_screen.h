/*
 * Draws a progress bar and hands the launcher a callback that moves it, so the launcher decides
 * the pace and this screen only shows it.
 */
#pragma once

#include "economy/game_launcher.h"
#include "platform/ui/controls.h"

namespace dogear {

/// The first thing that a player sees. Its first frame launches the game.
class ApplicationLaunchScreen final : public Element {
public:
    static constexpr float FillTime = 2;
    static constexpr float HoldTime = 0.6f;

    ApplicationLaunchScreen(Element& parent, GameLauncher& launcher)
        : Element(parent), ui(Build(*this)), launcher(launcher) {}

protected:
    void OnFirstFrame() override {
        launcher.Launch(FillTime, HoldTime, [this](float progress) { DisplayProgress(progress); });
    }

private:
    struct Tree {
        Slider& progressSlider;
    };
    // Static, since it runs in the constructor's initialiser list, before `ui` exists: the root
    // comes in as an argument.
    static Tree Build(Element& root);

    void DisplayProgress(float progress) { ui.progressSlider.SetValue(progress); }

    Tree ui;
    GameLauncher& launcher;
};

}  // namespace dogear
