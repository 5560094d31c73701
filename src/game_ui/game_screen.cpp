/*
 * Assembles the game scene: first the layers, then the views inside them, and last the diamond
 * balance above the answers. The views are handed as references to one locator, through which the
 * rest of the game reaches them.
 */
#include "game_ui/game_screen.h"

#include "platform/ui/canvas.h"
#include "widgets/wallet_view.h"

namespace dogear {

// Members are initialised in the order the struct declares them, whatever the order of this list.
// Each `Add` appends a sibling, so that declaration order decides what is drawn over what.
GameScreen::Layers::Layers(Canvas& canvas, const ReadingLook::Values& look)
    : stageWindow(canvas.Add()),
      storyLayer(canvas.Add<StoryLayer>(look)),
      continueArea(storyLayer.Add()),
      story(storyLayer.Add()),
      hint(storyLayer.Add()),
      popups(storyLayer.Add()),
      topBar(storyLayer.Add()),
      fader(canvas.Add()),
      dressing(canvas.Add()) {}

// The locator is declared last because it takes the camera mover, the chooser and the game view,
// which must exist by then. Braced lists are evaluated left to right, so the story layer receives
// the two companions, the player, the narrator and the full-screen image in that order.
GameScreen::GameScreen(Canvas& canvas, const Services& services)
    : layers(canvas, services.look),
      cameraMover(layers.stageWindow.Add<CameraMover>(services.userDataService, services.storiesContainer)),
      companionDialogChooser{layers.story.Add<CompanionDialogView>(), layers.story.Add<CompanionDialogView>()},
      gameView(layers.topBar.Add<GameTopTopPanel>(), layers.continueArea.Add<TapToContinueButton>(layers.hint)),
      views({.companionDialogChooser = companionDialogChooser,
             .gameView = gameView,
             .playerDialogView = layers.story.Add<PlayerDialogView>(),
             .contextView = layers.story.Add<ContextView>(Voice::Narrator),
             .storyLayer = layers.storyLayer,
             .screenFader = layers.fader.Add<ScreenFader>(),
             .enterNameView = layers.popups.Add<EnterNameView>(),
             .fullScreenImageView = layers.story.Add<FullScreenImageView>(),
             .warningAdultContentView = layers.popups.Add<WarningAdultContentView>(),
             .rewardView = layers.popups.Add<RewardView>(),
             .presentationView = layers.popups.Add<PresentationView>(),
             .rateUsView = layers.popups.Add<RateUsView>(),
             .cameraMover = cameraMover}) {
    // Waits for the constructor body, since the slot belongs to a view that exists only once the
    // locator is built.
    InteractiveView& answers = views.GetPlayerDialogView().GetInteractiveView();
    answers.WalletSlot().Add<WalletView>(services.userDataService, WalletView::Balances::Diamonds);
}

}  // namespace dogear
