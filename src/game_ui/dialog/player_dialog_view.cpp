#include "game_ui/dialog/player_dialog_view.h"

#include <utility>

#include "content/story/player_data.h"
#include "platform/core/log.h"
#include "platform/ui/tweens.h"

namespace dogear {

PlayerDialogView::PlayerDialogView(Element& parent, UserDataService& userDataService)
    : DialogView(parent, Voice::Player), ui(Build(PortraitFrame(), GetContextView().Column(), userDataService)) {
    Listen(ui.interactiveView.OnRoomNeeded, [this](float height) { MakeRoomForChoices(height); });
}

void PlayerDialogView::Setup(CharacterData& characterData, const std::string& message, bool needChangeEmotion,
                             bool isDialog) {
    DialogView::Setup(characterData, message, needChangeEmotion, isDialog);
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
    const auto* player = dynamic_cast<const PlayerData*>(GetCharacterData());
    if (player == nullptr) {
        Log::Error("PlayerDialogView, SetupCharacter: CharacterData '{}' is not PlayerData",
                   GetCharacterData() != nullptr ? GetCharacterData()->Name() : "");
        return;
    }
    ui.playerCharacter.SetBody(player->BodySprite());
    ui.playerCharacter.SetHair(player->HairSprite());
    ui.playerCharacter.SetClothes(player->ClothesSprite());
}

void PlayerDialogView::MakeRoomForChoices(float height) {
    roomTweener.Kill();
    roomTweener = Play(ResizeTo(ui.choicesRoom, {ui.choicesRoom.SizeDelta().x, height}, ui.makeRoomTime));
}

}  // namespace dogear
