/*
 * Runs the lobby's stack of canvases: Push puts one on top and fades it in, and
 * DismissCurrentCanvas fades the top one out and then takes it off. The Display methods push first
 * and fill their view only if that succeeded. Popup callbacks are wrapped by DismissThen, which
 * ties an action to a dismissal that really began. The `dismissing` flag guards both directions
 * for as long as a fade-out runs.
 */
#include "lobby/lobby_controller.h"

#include <initializer_list>

#include "content/gallery_content_data.h"
#include "content/words.h"
#include "economy/shop_service.h"
#include "lobby/details/story_details_screen.h"
#include "lobby/gallery/gallery_items_placeholder_controller.h"
#include "lobby/popups/alert_view.h"
#include "lobby/popups/dialog_popup_view.h"
#include "lobby/popups/restart_chapter_view.h"
#include "lobby/tabs/lobby_tab_bar_controller.h"
#include "platform/ui/tweens.h"
#include "services/scenes/scene_router.h"
#include "widgets/icons.h"

namespace dogear {

LobbyController::LobbyController(Element& parent, const LobbyServices& services)
    : Element(parent),
      galleryContentData(services.galleryContentData),
      sceneRouter(services.sceneRouter),
      shopService(services.shopService),
      ui(Build(*this, services)) {
    // The tab bar is left out: it is the one canvas on the stack from the beginning.
    for (Element* canvas : std::initializer_list<Element*>{&ui.storyDetailsCanvas, &ui.dialogCanvas, &ui.alertCanvas,
                                                           &ui.restartChapterCanvas, &ui.unlockChapterPopupCanvas}) {
        canvas->SetActive(false);
    }
}

void LobbyController::OnFirstFrame() {
    ui.walletMenuCountdownPopup.Subscribe();

    // A null result means there is no story to return to, and the gallery stays in front.
    if (const auto* playedStory = galleryContentData.GetStoryDetails(sceneRouter.PlayedStoryId())) {
        DisplayStoryDetails(*playedStory, /*animated=*/false);
    }
    // Cleared once used, so that the next lobby does not open the same story again.
    sceneRouter.SetPlayedStoryId({});

    if (sceneRouter.StoryFailedToOpen()) {
        // Reset before the alert, which is pushed after the details and so lies over them.
        sceneRouter.SetStoryFailedToOpen(false);
        DisplayAlert(Words::PageIsMissing, Words::StoryCouldNotOpen, {}, Illustrations::TornPage);
    }
}

void LobbyController::DisplayStoryDetails(const StoryDetailsData& storyDetails, bool animated) {
    // A refused push leaves the screen with the story it already shows.
    if (Push(CanvasType::StoryDetails, animated)) ui.storyDetailsScreen.ConfigureWithStoryDetails(storyDetails);
}

void LobbyController::DisplayDialog(std::string title, std::string description, std::string acceptTitle,
                                    Action onAccept, Action onCancel) {
    // Returning before the view is touched matters: a dialog that is still fading out keeps its
    // own words and callbacks.
    if (!Push(CanvasType::Dialog)) return;
    auto& view = ui.dialogView;
    view.SetTitle(std::move(title));
    view.SetDescription(std::move(description));
    view.SetAcceptTitle(std::move(acceptTitle));
    view.OnAccept = DismissThen(std::move(onAccept));
    view.OnCancel = DismissThen(std::move(onCancel));
}

void LobbyController::DisplayAlert(std::string title, std::string description, Action onClose, Sprite illustration) {
    if (!Push(CanvasType::Alert)) return;
    auto& view = ui.alertView;
    view.SetIllustration(std::move(illustration));
    view.SetTitle(std::move(title));
    view.SetDescription(std::move(description));
    view.OnClose = DismissThen(std::move(onClose));
}

void LobbyController::DisplayRestart(int chapterNumber, Action onRestartStory,
                                     std::function<void(int price)> onRestartChapter, Action onCancel) {
    // For the first chapter, restarting the chapter and restarting the book come to the same, so a
    // plain dialog with one choice is enough.
    if (chapterNumber == 0) {
        DisplayDialog(Words::Restart, Words::ResetsToChapterOne, Words::RestartBook, std::move(onRestartStory),
                      std::move(onCancel));
        return;
    }
    if (!Push(CanvasType::RestartChapterPopup)) return;
    auto& view = ui.restartChapterView;
    // Shown counting from 1: chapterNumber 2 reads as chapter 3.
    view.SetChapterNumber(chapterNumber + 1);
    view.OnRestartChapter = [this, restart = std::move(onRestartChapter)](int price) {
        // Too few keys leave the popup as it is, with its other ways still open.
        if (shopService.CanBuyForKeys(price) && DismissCurrentCanvas() && restart) restart(price);
    };
    view.OnRestartStory = DismissThen(std::move(onRestartStory));
    view.OnCancel = DismissThen(std::move(onCancel));
}

void LobbyController::DisplayUnlockChapterPopup() {
    if (!Push(CanvasType::UnlockChapterPopup)) return;
    auto& view = ui.unlockChapterPopupView;
    view.SetTitle(Words::NotEnoughKeys);
    view.SetDescription(Words::OutOfKeys);
    view.OnCancel = DismissThen({});
}

// Refusing during a dismissal protects the stack: the fade-out ends by popping the last entry,
// which would then be the new canvas instead of the faded one. The parent is read before the push,
// while it is still the top.
bool LobbyController::Push(CanvasType type, bool animated) {
    const Element* parent = CurrentCanvasObject();
    if (dismissing || parent == nullptr) return false;
    hierarchy.push_back(type);
    DisplayChildCanvasObjectOnParent(CanvasObjectForType(type), *parent, animated);
    return true;
}

Element* LobbyController::CurrentCanvasObject() const {
    return hierarchy.empty() ? nullptr : &CanvasObjectForType(hierarchy.back());
}

Element& LobbyController::CanvasObjectForType(CanvasType type) const {
    switch (type) {
        case CanvasType::TabBar: return ui.tabBarCanvas;
        case CanvasType::StoryDetails: return ui.storyDetailsCanvas;
        case CanvasType::Dialog: return ui.dialogCanvas;
        case CanvasType::Alert: return ui.alertCanvas;
        case CanvasType::RestartChapterPopup: return ui.restartChapterCanvas;
        case CanvasType::UnlockChapterPopup: return ui.unlockChapterPopupCanvas;
    }
    // Reached only by a value outside the enumerators, as the switch returns for each of them.
    return ui.tabBarCanvas;
}

void LobbyController::DisplayChildCanvasObjectOnParent(Element& child, const Element& parent, bool animated) {
    // Canvases open in an order that need not be that of their creation, so the child is moved
    // next to its parent each time.
    child.SetSiblingIndex(parent.SiblingIndex() + 1);
    child.SetActive(true);
    // Set without animation too, because an earlier dismissal leaves the canvas at opacity 0.
    child.SetOpacity(animated ? 0 : 1);
    if (animated) fadeIn = Play(FadeTo(child, 1, transitionDuration));
}

// The entry stays on the stack until the fade ends, so the fading canvas remains the current one
// and a second call meanwhile returns false.
bool LobbyController::DismissCurrentCanvas() {
    Element* canvas = CurrentCanvasObject();
    if (dismissing || canvas == nullptr || hierarchy.back() == CanvasType::TabBar) return false;
    dismissing = true;
    // A fade-in still under way would work against the fade-out on the same opacity.
    fadeIn.Kill();
    Play(FadeTo(*canvas, 0, transitionDuration).OnComplete([this, canvas] {
        canvas->SetActive(false);
        hierarchy.pop_back();
        dismissing = false;
    }));
    return true;
}

// The action runs right after the fade-out starts, not when it ends. A canvas that it tries to
// open at once is therefore refused.
LobbyController::Action LobbyController::DismissThen(Action action) {
    return [this, action = std::move(action)] {
        if (DismissCurrentCanvas() && action) action();
    };
}

void LobbyController::StartGameplay(const StoryDetailsData& storyDetails) {
    // Both let go of their subscriptions before the scene change is asked for, so later changes of
    // the data no longer reach them.
    ui.storiesListPlaceholder.Unsubscribe();
    ui.walletMenuCountdownPopup.Unsubscribe();
    isStartingGameplay = true;
    sceneRouter.LoadLoadingWithActiveStory(storyDetails.Id());
}

}  // namespace dogear
