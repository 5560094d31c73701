#include "lobby/lobby_controller.h"

#include "content/gallery_content_data.h"
#include "economy/shop_service.h"
#include "lobby/details/story_details_screen.h"
#include "lobby/gallery/gallery_items_placeholder_controller.h"
#include "lobby/popups/alert_view.h"
#include "lobby/popups/dialog_popup_view.h"
#include "lobby/popups/restart_chapter_view.h"
#include "platform/ui/tweens.h"
#include "services/scenes/scene_router.h"
#include "widgets/icons.h"

namespace dogear {

namespace {

constexpr float TransitionDuration = 0.36f;

}  // namespace

LobbyController::LobbyController(Element& parent, const LobbyServices& services)
    : Element(parent),
      galleryContentData(services.galleryContentData),
      sceneRouter(services.sceneRouter),
      shopService(services.shopService),
      ui(Build(*this, services)),
      hierarchy{&ui.tabBarCanvas} {
    ui.storyDetailsScreen.SetActive(false);
    ui.dialogView.SetActive(false);
    ui.alertView.SetActive(false);
    ui.restartChapterView.SetActive(false);
    ui.unlockChapterPopupView.SetActive(false);
}

void LobbyController::OnFirstFrame() {
    ui.walletMenuCountdownPopup.Subscribe();

    if (const auto* playedStory = galleryContentData.GetStoryDetails(sceneRouter.PlayedStoryId())) {
        DisplayStoryDetails(*playedStory, false);
    }
    sceneRouter.SetPlayedStoryId({});

    if (sceneRouter.StoryFailedToOpen()) {
        sceneRouter.SetStoryFailedToOpen(false);
        DisplayAlert(Illustrations::TornPage, "A page is missing",
                     "The story couldn't be opened.\nYour place in it has been kept.");
    }
}

void LobbyController::DisplayStoryDetails(const StoryDetailsData& storyDetails, bool animated) {
    if (Push(ui.storyDetailsScreen, animated)) ui.storyDetailsScreen.ConfigureWithStoryDetails(storyDetails);
}

void LobbyController::DisplayDialog(std::string title, std::string description, std::string acceptTitle,
                                    Action onAccept, Action onCancel) {
    auto& view = ui.dialogView;
    if (!Push(view)) return;
    view.SetTitle(std::move(title));
    view.SetDescription(std::move(description));
    view.SetAcceptTitle(std::move(acceptTitle));
    view.OnAccept = DismissThen(std::move(onAccept));
    view.OnCancel = DismissThen(std::move(onCancel));
}

void LobbyController::DisplayAlert(Sprite illustration, std::string title, std::string description, Action onClose) {
    auto& view = ui.alertView;
    if (!Push(view)) return;
    view.SetIllustration(std::move(illustration));
    view.SetTitle(std::move(title));
    view.SetDescription(std::move(description));
    view.OnClose = DismissThen(std::move(onClose));
}

void LobbyController::DisplayRestart(int chapterNumber, Action onRestartStory,
                                     std::function<void(int price)> onRestartChapter, Action onCancel) {
    if (chapterNumber == 0) {
        DisplayDialog("Restart", "It will reset your progress to Chapter 1.", "Restart book", std::move(onRestartStory),
                      std::move(onCancel));
        return;
    }
    auto& view = ui.restartChapterView;
    if (!Push(view)) return;
    view.SetChapterNumber(chapterNumber + 1);
    view.OnRestartChapter = [this, restart = std::move(onRestartChapter)](int price) {
        if (shopService.CanBuyForKeys(price) && DismissCurrentCanvas() && restart) restart(price);
    };
    view.OnRestartStory = DismissThen(std::move(onRestartStory));
    view.OnCancel = DismissThen(std::move(onCancel));
}

void LobbyController::DisplayUnlockChapterPopup() {
    auto& view = ui.unlockChapterPopupView;
    if (!Push(view)) return;
    view.SetTitle("NOT ENOUGH KEYS");
    view.SetDescription("You have run out of keys for this chapter. Look for more among your bonuses.");
    view.OnCancel = DismissThen({});
}

bool LobbyController::Push(Element& child, bool animated) {
    if (dismissing) return false;
    child.SetSiblingIndex(hierarchy.back()->SiblingIndex() + 1);
    hierarchy.push_back(&child);
    child.SetActive(true);
    child.SetOpacity(animated ? 0 : 1);
    if (animated) fadeIn = Play(FadeTo(child, 1, TransitionDuration));
    return true;
}

bool LobbyController::DismissCurrentCanvas() {
    if (dismissing || hierarchy.back() == &ui.tabBarCanvas) return false;
    dismissing = true;
    fadeIn.Kill();
    Play(FadeTo(*hierarchy.back(), 0, TransitionDuration).OnComplete([this] {
        hierarchy.back()->SetActive(false);
        hierarchy.pop_back();
        dismissing = false;
    }));
    return true;
}

LobbyController::Action LobbyController::DismissThen(Action action) {
    return [this, action = std::move(action)] {
        if (DismissCurrentCanvas() && action) action();
    };
}

void LobbyController::StartGameplay(const StoryDetailsData& storyDetails) {
    ui.storiesListPlaceholder.Unsubscribe();
    ui.walletMenuCountdownPopup.Unsubscribe();
    isStartingGameplay = true;
    sceneRouter.LoadLoadingWithActiveStory(storyDetails.Id());
}

}  // namespace dogear
