#pragma once

#include <functional>
#include <string>
#include <vector>

#include "lobby/lobby_services.h"
#include "platform/core/sprite.h"
#include "platform/ui/element.h"

namespace dogear {

class AlertView;
class DialogPopupView;
class GalleryItemsPlaceholderController;
class LobbyTabBarController;
class RestartChapterView;
class StoryDetailsData;
class StoryDetailsScreen;
class UnlockChapterPopupView;
class WalletMenuCountdownPopup;

/// The lobby's navigator. It keeps the screens and popups as a stack of canvases over the tab bar.
///
/// While the top one fades out, every other change of the stack is refused. A popup's action runs as its fade
/// begins, and so only once however often it is tapped. Any action may be empty.
class LobbyController final : public Element {
public:
    using Action = std::function<void()>;

    /// The lobby's canvases, the tab bar at the bottom of every stack.
    enum class CanvasType { TabBar, StoryDetails, Dialog, Alert, RestartChapterPopup, UnlockChapterPopup };

    LobbyController(Element& parent, const LobbyServices& services);

    void DisplayStoryDetails(const StoryDetailsData& storyDetails, bool animated);
    void DisplayDialog(std::string title, std::string description, std::string acceptTitle, Action onAccept,
                       Action onCancel);
    void DisplayAlert(std::string title, std::string description, Action onClose, Sprite illustration);
    /// `chapterNumber` counts from 0; with 0 only the whole story is offered. `onRestartChapter` runs only if the
    /// wallet holds the price, and has to take it; else the not-enough-keys popup opens over this one.
    void DisplayRestart(int chapterNumber, Action onRestartStory, std::function<void(int price)> onRestartChapter,
                        Action onCancel);
    /// Tells the player that the keys have run out, with the countdown to the free one.
    void DisplayUnlockChapterPopup();
    /// Whether a dismissal began.
    bool DismissCurrentCanvas();

    void StartGameplay(const StoryDetailsData& storyDetails);
    /// The lobby is on its way out, so nothing more may be bought or started.
    [[nodiscard]] bool IsStartingGameplay() const { return isStartingGameplay; }

private:
    /// Each screen and popup lies on a canvas of its own, which fades in and out with it.
    struct Tree {
        LobbyTabBarController& tabBarCanvas;
        GalleryItemsPlaceholderController& storiesListPlaceholder;
        Element& storyDetailsCanvas;
        StoryDetailsScreen& storyDetailsScreen;
        Element& dialogCanvas;
        DialogPopupView& dialogView;
        Element& alertCanvas;
        AlertView& alertView;
        Element& restartChapterCanvas;
        RestartChapterView& restartChapterView;
        Element& unlockChapterPopupCanvas;
        UnlockChapterPopupView& unlockChapterPopupView;
        WalletMenuCountdownPopup& walletMenuCountdownPopup;
    };
    static Tree Build(LobbyController& root, const LobbyServices& services);

    /// Follows the first frame of the gallery, by when every story has a progress record.
    void OnFirstFrame() override;

    /// Shows the canvas of `type` right above the top one, and makes it the top one. False if it is refused.
    [[nodiscard]] bool Push(CanvasType type, bool animated = true);
    /// That of the top of the stack; none once the stack is empty.
    [[nodiscard]] Element* CurrentCanvasObject() const;
    [[nodiscard]] Element& CanvasObjectForType(CanvasType type) const;
    void DisplayChildCanvasObjectOnParent(Element& child, const Element& parent, bool animated);
    [[nodiscard]] Action DismissThen(Action action);

    const GalleryContentData& galleryContentData;
    ISceneRouter& sceneRouter;
    ShopService& shopService;
    Tree ui;
    float transitionDuration = 0.36f;
    /// The canvases on screen, bottom first. Nothing dismisses the tab bar.
    std::vector<CanvasType> hierarchy{CanvasType::TabBar};
    TweenHandle fadeIn;
    bool dismissing = false;
    bool isStartingGameplay = false;
};

}  // namespace dogear
