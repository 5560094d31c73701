#pragma once

#include "game_ui/dialog/companion_dialog_chooser.h"
#include "game_ui/dialog/player_dialog_view.h"
#include "game_ui/popups/enter_name_view.h"
#include "game_ui/popups/full_screen_image_view.h"
#include "game_ui/popups/presentation_view.h"
#include "game_ui/popups/rate_us_view.h"
#include "game_ui/popups/reward_view.h"
#include "game_ui/popups/warning_adult_content_view.h"
#include "game_ui/shell/game_view.h"
#include "game_ui/shell/screen_fader.h"
#include "game_ui/shell/story_layer.h"
#include "game_ui/stage/camera_mover.h"

namespace dogear {

class DressingView;
class FullDressingView;

/// How the story reaches the game scene's views, and which of them it has put on screen. It owns none of them.
class GameUiServiceLocator {
public:
    struct Views {
        CompanionDialogChooser& companionDialogChooser;
        GameView& gameView;
        PlayerDialogView& playerDialogView;
        ContextView& contextView;
        StoryLayer& storyLayer;
        ScreenFader& screenFader;
        EnterNameView& enterNameView;
        FullScreenImageView& fullScreenImageView;
        WarningAdultContentView& warningAdultContentView;
        RewardView& rewardView;
        PresentationView& presentationView;
        RateUsView& rateUsView;
        CameraMover& cameraMover;
    };

    explicit GameUiServiceLocator(const Views& views) : views(views) {}
    GameUiServiceLocator(const GameUiServiceLocator&) = delete;
    GameUiServiceLocator& operator=(const GameUiServiceLocator&) = delete;

    [[nodiscard]] CompanionDialogChooser& GetCompanionDialogChooser() const { return views.companionDialogChooser; }
    [[nodiscard]] GameView& GetGameView() const { return views.gameView; }
    [[nodiscard]] PlayerDialogView& GetPlayerDialogView() const { return views.playerDialogView; }
    [[nodiscard]] ContextView& GetContextView() const { return views.contextView; }
    [[nodiscard]] StoryLayer& GetStoryLayer() const { return views.storyLayer; }
    [[nodiscard]] ScreenFader& GetScreenFader() const { return views.screenFader; }
    [[nodiscard]] EnterNameView& GetEnterNameView() const { return views.enterNameView; }
    [[nodiscard]] FullScreenImageView& GetFullScreenImageView() const { return views.fullScreenImageView; }
    [[nodiscard]] WarningAdultContentView& GetWarningAdultContentView() const { return views.warningAdultContentView; }
    [[nodiscard]] RewardView& GetRewardView() const { return views.rewardView; }
    [[nodiscard]] PresentationView& GetPresentationView() const { return views.presentationView; }
    [[nodiscard]] RateUsView& GetRateUsView() const { return views.rateUsView; }
    /// With the backdrop on it; the states that change either reach it here.
    [[nodiscard]] CameraMover& GetCameraMover() const { return views.cameraMover; }

    /// The wardrobe is a layer above this one, so its two views are handed in. They are none until then.
    void SetDressingViews(DressingView& single, FullDressingView& full) {
        dressingView = &single;
        fullDressingView = &full;
    }
    [[nodiscard]] DressingView* GetDressingView() const { return dressingView; }
    [[nodiscard]] FullDressingView* GetFullDressingView() const { return fullDressingView; }

    /// The view on screen as far as the story knows; none at first.
    [[nodiscard]] BaseGameView* CurrentView() const { return currentView; }
    void SetCurrentView(BaseGameView* view) { currentView = view; }

private:
    Views views;
    DressingView* dressingView = nullptr;
    FullDressingView* fullDressingView = nullptr;
    BaseGameView* currentView = nullptr;
};

}  // namespace dogear
