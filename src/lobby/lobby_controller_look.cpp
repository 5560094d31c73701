/*
 * Builds the lobby's element tree and returns references to the parts that the controller drives.
 * The tab bar comes first, then one bare canvas for each screen or popup, and the wallet last, on
 * top. Each view is a child of its canvas, so fading or hiding the canvas takes the whole view
 * with it.
 */
#include "lobby/details/story_details_screen.h"
#include "lobby/gallery/gallery_screen.h"
#include "lobby/lobby_controller.h"
#include "lobby/lobby_look.h"
#include "lobby/popups/alert_view.h"
#include "lobby/popups/dialog_popup_view.h"
#include "lobby/popups/restart_chapter_view.h"
#include "lobby/tabs/lobby_tab_bar_controller.h"
#include "widgets/wallet_view.h"

namespace dogear {

using namespace Theme;

namespace {

/// One wallet serves every screen, so it lies above them all.
WalletMenuCountdownPopup& AddWallet(Element& root, const LobbyServices& services) {
    auto& safeArea = root.Add<SafeAreaFitter>();
    auto& row = Styled::AddHeader(root, safeArea).row;
    // Countdown and wallet are laid out from the right, in the order they are added.
    row.SetLayout(StackLayout::Row(Step, {}, Anchor::Right));
    auto& countdown =
        row.Add<WalletMenuCountdownPopup>(services.freeKeyService, WalletMenuCountdownPopup::Form::Compact);
    row.Add<WalletView>(services.userDataService);
    return countdown;
}

}  // namespace

// `root` is still under construction here: its stack of canvases is initialised after this tree.
// The tab bar and the details screen are handed the controller, but their constructors must not
// call its Display methods.
LobbyController::Tree LobbyController::Build(LobbyController& root, const LobbyServices& services) {
    auto& tabBar = root.Add<LobbyTabBarController>(root, services);
    auto& storyDetailsCanvas = root.Add();
    auto& dialogCanvas = root.Add();
    auto& alertCanvas = root.Add();
    auto& restartChapterCanvas = root.Add();
    auto& unlockChapterPopupCanvas = root.Add();
    return {.tabBarCanvas = tabBar,
            .storiesListPlaceholder = tabBar.Gallery().StoriesList(),
            .storyDetailsCanvas = storyDetailsCanvas,
            .storyDetailsScreen = storyDetailsCanvas.Add<StoryDetailsScreen>(root, services),
            .dialogCanvas = dialogCanvas,
            .dialogView = dialogCanvas.Add<DialogPopupView>(),
            .alertCanvas = alertCanvas,
            .alertView = alertCanvas.Add<AlertView>(),
            .restartChapterCanvas = restartChapterCanvas,
            .restartChapterView =
                restartChapterCanvas.Add<RestartChapterView>(services.userDataService, services.freeKeyService),
            .unlockChapterPopupCanvas = unlockChapterPopupCanvas,
            .unlockChapterPopupView = unlockChapterPopupCanvas.Add<UnlockChapterPopupView>(services.freeKeyService),
            .walletMenuCountdownPopup = AddWallet(root, services)};
}

}  // namespace dogear
