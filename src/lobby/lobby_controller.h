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
    struct Tree {
        LobbyTabBarController& tabBarCanvas;
        GalleryItemsPlaceholderController& storiesListPlaceholder;
        StoryDetailsScreen& storyDetailsScreen;
        DialogPopupView& dialogView;
        AlertView& alertView;
        RestartChapterView& restartChapterView;
        UnlockChapterPopupView& unlockChapterPopupView;
        WalletMenuCountdownPopup& walletMenuCountdownPopup;
    };
    static Tree Build(LobbyController& root, const LobbyServices& services);

    /// Follows the first frame of the gallery, by when every story has a progress record.
    void OnFirstFrame() override;

    /// Shows `canvas` right above the top one, and makes it the top one. False if it is refused.
    [[nodiscard]] bool Push(Element& canvas, bool animated = true);
    [[nodiscard]] Element& Top() const { return *stack.back(); }
    [[nodiscard]] Action DismissThen(Action action);

    const GalleryContentData& galleryContentData;
    ISceneRouter& sceneRouter;
    ShopService& shopService;
    Tree ui;
    /// The canvases on screen, bottom first. Nothing dismisses the tab bar.
    std::vector<Element*> stack;
    TweenHandle fadeIn;
    bool dismissing = false;
    bool isStartingGameplay = false;
};

}  // namespace dogear
