#pragma once

#include "game_ui/game_ui_service_locator.h"
#include "game_ui/stage/background.h"

namespace dogear {

/// Builds all that the game scene shows, in its drawing order. The canvas owns the elements.
class GameScreen {
public:
    GameScreen(Canvas& canvas, UserDataService& userDataService, StoriesContainer& storiesContainer);

    [[nodiscard]] GameUiServiceLocator& Views() { return views; }
    [[nodiscard]] Background& GetBackground() const { return background; }
    [[nodiscard]] CameraMover& GetCameraMover() const { return cameraMover; }
    /// For the two dressing views: it fills the screen, over everything else.
    [[nodiscard]] Element& DressingLayer() const { return layers.dressing; }

private:
    /// Lowest first.
    struct Layers {
        explicit Layers(Canvas& canvas);

        Element& stage;
        StoryLayer& storyLayer;  ///< Around the next five.
        Element& continueArea;
        Element& story;
        Element& hint;
        Element& popups;
        Element& topBar;  ///< Over the popups: the player may leave while one waits.
        Element& fader;
        Element& dressing;  ///< Over the fader: the backdrop may change while the wardrobe is open.
    };

    Layers layers;
    CameraMover& cameraMover;
    Background& background;
    CompanionDialogChooser companionDialogChooser;
    GameView gameView;
    GameUiServiceLocator views;
};

}  // namespace dogear
