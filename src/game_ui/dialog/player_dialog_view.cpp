/*
 * Adds the player's layered portrait and the room for her choices to the common dialog. Emotions
 * go to both the badge and the portrait's face, while body, hair and clothes are read from the
 * player data that `Setup` keeps. The choice list announces its height, and the room is resized to
 * match.
 */
#include "game_ui/dialog/player_dialog_view.h"

#include <utility>

#include "content/story/player_data.h"
#include "platform/core/log.h"
#include "platform/ui/tweens.h"

namespace dogear {

PlayerDialogView::PlayerDialogView(Element& parent)
    : DialogView(parent, Voice::Player), ui(Build(PortraitFrame(), GetContextView().Column())) {
    Listen(ui.interactiveView.OnRoomNeeded, [this](float height) { MakeRoomForChoices(height); });
}

void PlayerDialogView::Setup(CharacterData& characterData, const std::string& message, bool needChangeEmotion,
                             bool isDialog) {
    // The base goes first: it stores the character that `SetEmotion` below reads, and may call it
    // at once.
    DialogView::Setup(characterData, message, needChangeEmotion, isDialog);
    playerData = dynamic_cast<const PlayerData*>(&characterData);
    if (playerData == nullptr) {
        Log::Error("PlayerDialogView, SetupCharacter: CharacterData '{}' is not PlayerData", characterData.Name());
    }
    SetupCharacter();
}

void PlayerDialogView::SetEmotion(EmotionType emotionType, bool isInstant) {
    DialogView::SetEmotion(emotionType, isInstant);
    Sprite face = GetCharacterData()->GetEmotionSprite(emotionType);
    if (isInstant) {
        ui.playerCharacter.SetEmotionSprite(std::move(face));
    } else {
        ui.playerCharacter.ChangeEmotionSprite(std::move(face));
    }
}

void PlayerDialogView::SetupCharacter() {
    // For a character of another type the cast gave null, so the portrait keeps its previous
    // clothes, hair and body.
    if (playerData == nullptr) return;
    ui.playerCharacter.SetBody(playerData->BodySprite());
    ui.playerCharacter.SetHair(playerData->HairSprite());
    ui.playerCharacter.SetClothes(playerData->ClothesSprite());
}

void PlayerDialogView::MakeRoomForChoices(float height) {
    // Ends the previous resize so that two never drive the same height. Only the height changes; a
    // list that begins to hide sends 0 and closes the room.
    roomTweener.Kill();
    roomTweener = Play(ResizeTo(ui.choicesRoom, {ui.choicesRoom.SizeDelta().x, height}, ui.makeRoomTime));
}

}  // namespace dogear
