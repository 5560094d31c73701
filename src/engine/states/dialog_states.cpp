/*
 * Runs spoken lines, the player's own lines and choices through one entry sequence in
 * DialogState::OnEnter. It picks a view, compares it with what is on screen, sets it up, shows
 * either the whole view or just a new bubble, and then accepts taps. The player states fill in
 * their node first, and InteractiveState adds the answers through the setup and show hooks. A
 * choice ends through OnButtonClick, which must record the picked answer before it raises the
 * exit.
 */
#include "engine/states/dialog_states.h"

#include "content/story/character_data.h"
#include "economy/game_shop_service.h"
#include "userdata/player_data_service.h"

namespace dogear {

Task DialogState::OnEnter(CancellationToken ct) {
    co_await State::OnEnter(ct);

    DialogView& dialogView = GetDialogView();
    // Has to be read before SetCurrentView below, after which it would be true for any line.
    const bool isCurrentViewEqualsNew = IsCurrentViewEqualsNew(dialogView);
    const bool isCharacterDataEqualsNew = IsCurrentViewCharactersDataEqualsNew();
    const bool keepsBubble = isCurrentViewEqualsNew && isCharacterDataEqualsNew;
    if (!keepsBubble) co_await HideView(views.CurrentView(), ct);

    // A character enters with the emotion of her last line, and only then changes over to this one's.
    CharacterData& character = node.GetCharacterData();
    if (character.CurrentEmotion() == EmotionType::None) character.SetCurrentEmotion(node.Emotion());
    views.SetCurrentView(&dialogView);
    SetupView(dialogView, /*needChangeEmotion=*/!isCurrentViewEqualsNew);
    ShakeCamera();
    if (keepsBubble) {
        co_await ShowBubble(dialogView, ct);
    } else {
        co_await ShowView(dialogView, ct);
    }

    StartLevel();
    // Does nothing if the emotion was None on entry, since the node's emotion was taken then.
    ChangeToNodeEmotion(dialogView);
    SetCanHandleContinueButton(true);
}

bool DialogState::IsAnimationCompleted() const {
    const BaseGameView* view = views.CurrentView();
    // With no current view this is false, so a tap goes to CompleteAnimation, which also does
    // nothing without one.
    return view && view->IsBaseAnimationEnded() && view->IsTextAnimationEnded();
}

void DialogState::CompleteAnimation() {
    DialogView* view = CurrentDialogView();
    if (view && view->IsBaseAnimationEnded()) view->ShowTextImmediately();
}

DialogView& DialogState::GetDialogView() const {
    return views.GetCompanionDialogChooser().GetView(views.CurrentView(), node);
}

DialogView* DialogState::CurrentDialogView() const {
    return dynamic_cast<DialogView*>(views.CurrentView());
}

bool DialogState::IsCurrentViewEqualsNew(const BaseGameView& newView) const {
    return views.CurrentView() == &newView;
}

bool DialogState::IsCurrentViewCharactersDataEqualsNew() const {
    const DialogView* view = CurrentDialogView();
    return view && view->GetCharacterData() == &node.GetCharacterData();
}

void DialogState::ChangeToNodeEmotion(DialogView& dialogView) {
    CharacterData& character = node.GetCharacterData();
    if (character.CurrentEmotion() == node.Emotion()) return;
    character.SetCurrentEmotion(node.Emotion());
    dialogView.ChangeEmotion();
}

Task PlayerDialogState::OnEnter(CancellationToken ct) {
    // DialogState::OnEnter reads this same node for its character and view, so the player data
    // must be in it first.
    SetupPlayerNode();
    co_await DialogState::OnEnter(ct);
}

void PlayerDialogState::SetupPlayerNode() {
    playerDialogNode.SetPlayerData(playerDataService.GetPlayerData());
}

Task InteractiveState::OnEnter(CancellationToken ct) {
    // The base turns tap handling on, but a choice must end by a pick: BeforeReadeExitActions
    // needs an answer.
    views.GetGameView().SetActiveContinueButton(false);
    co_await PlayerDialogState::OnEnter(ct);
    // Set after the base has entered, so a pick cannot finish the level before it has started.
    Answers().SetOnClick([this, ct](const InteractiveData& answer) { OnButtonClick(answer, ct); });
}

void InteractiveState::SetupView(DialogView& dialogView, bool needChangeEmotion) {
    PlayerDialogState::SetupView(dialogView, needChangeEmotion);
    choice.SetupAnswers(Answers());
}

Task InteractiveState::ShowView(BaseGameView& view, CancellationToken ct) {
    // The answers start together with the bubble, and only the bubble is waited for.
    Answers().ShowNotAwaitable(ct);
    return PlayerDialogState::ShowView(view, std::move(ct));
}

Task InteractiveState::ShowBubble(DialogView& dialogView, CancellationToken ct) {
    Answers().ShowNotAwaitable(ct);
    return PlayerDialogState::ShowBubble(dialogView, std::move(ct));
}

void InteractiveState::OnButtonClick(const InteractiveData& interactiveData, const CancellationToken& ct) {
    // BeforeReadeExitActions reads this during OnReadyExitInvoke. A refused purchase leaves it
    // set, and the next pick overwrites it.
    selectedInteractiveData = &interactiveData;
    const bool isPremium = interactiveData.PremiumCost() > 0;
    // Unpaid, the list waits as it is for another pick.
    if (isPremium && !gameShopService.BuyInteractiveAnswer(interactiveData, Id())) return;

    Answers().SetOnClick({});
    choice.SetNextNode(interactiveData);
    if (isPremium) SaveNextNodeAsPlace();
    Answers().HideNotAwaitable(ct);
    views.GetGameView().SetActiveContinueButton(true);
    OnReadyExitInvoke();
}

void InteractiveState::BeforeReadeExitActions() {
    const InteractiveData& answer = *selectedInteractiveData;
    // Options are reported counting from one: index 0 goes out as option 1. A free answer has the
    // value 0 or less.
    LogLevelFinished(LevelFinishResult::Next, {.OptionNumber = choice.GetIndexOfInteractiveData(answer) + 1,
                                               .OptionName = answer.AnalyticsId(),
                                               .Value = answer.PremiumCost()});
}

}  // namespace dogear
