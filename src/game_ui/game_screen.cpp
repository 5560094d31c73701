#include "game_ui/game_screen.h"

#include "platform/ui/canvas.h"
#include "widgets/wallet_view.h"

namespace dogear {

GameScreen::Layers::Layers(Canvas& canvas)
    : stage(canvas.Add()),
      storyLayer(canvas.Add<StoryLayer>()),
      continueArea(storyLayer.Add()),
      story(storyLayer.Add()),
      hint(storyLayer.Add()),
      popups(storyLayer.Add()),
      topBar(storyLayer.Add()),
      fader(canvas.Add()),
      dressing(canvas.Add()) {}

GameScreen::GameScreen(Canvas& canvas, UserDataService& userDataService, StoriesContainer& storiesContainer)
    : layers(canvas),
      cameraMover(layers.stage.Add<CameraMover>()),
      background(cameraMover.Add<Background>(userDataService, storiesContainer, cameraMover)),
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
             .rateUsView = layers.popups.Add<RateUsView>()}) {
    InteractiveView& answers = views.GetPlayerDialogView().GetInteractiveView();
    answers.SetWallet(answers.WalletSlot().Add<WalletView>(userDataService, WalletView::Balances::Diamonds));
}

}  // namespace dogear
