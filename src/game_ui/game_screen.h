#pragma once

#include "game_ui/game_ui_service_locator.h"
#include "game_ui/stage/view_start_position_changer.h"

namespace dogear {

/// Builds all that the game scene shows, in its drawing order. The canvas owns the elements.
///
/// The game scene and the tests of its views both build it so, from the same few services.
class GameScreen {
public:
    struct Services {
        UserDataService& userDataService;
        StoriesContainer& storiesContainer;
        /// Given once, here; each view's look reads them.
        ReadingLook::Values look{};
    };

    GameScreen(Canvas& canvas, const Services& services);

    [[nodiscard]] GameUiServiceLocator& Views() { return views; }
    [[nodiscard]] CameraMover& GetCameraMover() const { return cameraMover; }
    /// For the two dressing views: it fills the screen, over everything else.
    [[nodiscard]] Element& DressingLayer() const { return layers.dressing; }

private:
    /// Lowest first.
    struct Layers {
        Layers(Canvas& canvas, const ReadingLook::Values& look);

        Element& stageWindow;    ///< The screen's view of the stage, which is wider and pans behind it.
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
    /// The layers that the views lie in fill the screen, whatever they were built with.
    ViewStartPositionChanger startPositions{{&layers.story, &layers.popups, &layers.dressing}};
    CameraMover& cameraMover;
    CompanionDialogChooser companionDialogChooser;
    GameView gameView;
    GameUiServiceLocator views;
};

}  // namespace dogear
