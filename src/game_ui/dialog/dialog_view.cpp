/*
 * Coordinates a speaker's panel, bubble, message and emotion badge. `Setup` stores the character
 * and the kind of bubble, which the later calls rely on. `Show` brings in the panel before the
 * message and `Hide` removes them in reverse, each giving up its second step if its turn ended
 * during the first.
 */
#include "game_ui/dialog/dialog_view.h"

#include <utility>

namespace dogear {

DialogView::DialogView(Element& parent, Voice voice) : BaseGameView(parent, Motion()), ui(Build(*this, voice)) {
    // No parameter hides the member here, so its default of true gives a speech bubble until
    // `Setup` chooses.
    SetupBubble(isDialog);
}

void DialogView::Setup(CharacterData& characterData, const std::string& message, bool needChangeEmotion,
                       bool isDialog) {
    this->isDialog = isDialog;
    this->characterData = &characterData;
    ui.contextView.Setup(characterData.NameMarkup(), message, ContextType::Default);
    SetupBubble(isDialog);
    // Comes after the character is stored, because the call is virtual and overrides read
    // `GetCharacterData`.
    if (needChangeEmotion) SetEmotion(characterData.CurrentEmotion(), /*isInstant=*/true);
}

Task DialogView::Show(CancellationToken ct) {
    const Lifetime turn = TakeOver();
    co_await ShowPanel(turn, ct);
    // The wait may outlast this turn, and a message started then would appear in a panel that
    // something else now controls.
    if (turn.HasEnded()) co_return;

    ShowThoughtAnimatable();
    co_await ui.contextView.Show(ct);
}

Task DialogView::Hide(CancellationToken ct) {
    const Lifetime turn = TakeOver();
    HideThoughtAnimatable();
    co_await ui.contextView.Hide(ct);
    if (!turn.HasEnded()) co_await HidePanel(turn, ct);
}

void DialogView::SetDefaultState() {
    BaseGameView::SetDefaultState();
    ui.contextView.SetDefaultState();
}

Task DialogView::ShowBubble(CancellationToken ct) {
    // The trail is started without being awaited, so the returned task covers the message alone.
    ShowThoughtAnimatable();
    return ui.contextView.ShowMessage(std::move(ct));
}

Task DialogView::HideBubble(CancellationToken ct) {
    HideThoughtAnimatable();
    return ui.contextView.HideMessage(std::move(ct));
}

void DialogView::ChangeEmotion() {
    SetEmotion(characterData->CurrentEmotion(), /*isInstant=*/false);
}

void DialogView::SetEmotion(EmotionType emotionType, bool isInstant) {
    ui.characterEmotionBubbleAnimation.Present(ui.characterBubbleEmotionSettings.GetSprite(emotionType), isInstant);
}

void DialogView::SetupBubble(bool isDialog) {
    // Just one bubble is active at a time, and the trail and the font follow the same choice.
    ui.dialogBubble.SetActive(isDialog);
    ui.thoughtBubble.SetActive(!isDialog);
    SetActiveThoughtAnimatable(!isDialog);
    ui.contextView.SetMessageFont(isDialog ? ui.dialogMessageTextFont : ui.thoughtMessageTextFont);
}

void DialogView::ShowThoughtAnimatable() {
    if (!isDialog) ui.thoughtAnimatable.Show();
}

void DialogView::HideThoughtAnimatable() {
    if (!isDialog) ui.thoughtAnimatable.Hide();
}

}  // namespace dogear
