#include "game_ui/dialog/companion_dialog_view.h"

#include <utility>

namespace dogear {

void CompanionDialogView::Setup(CharacterData& characterData, const std::string& message, bool needChangeEmotion,
                                bool isDialog) {
    // The picture that stays for want of another must not be someone else's.
    if (&characterData != GetCharacterData()) ui.characterImageAnimation.SetSprite({});
    DialogView::Setup(characterData, message, needChangeEmotion, isDialog);
}

void CompanionDialogView::SetEmotion(EmotionType emotionType, bool isInstant) {
    DialogView::SetEmotion(emotionType, isInstant);
    if (Sprite portrait = GetCharacterData()->GetEmotionSprite(emotionType)) {
        ui.characterImageAnimation.Present(std::move(portrait), isInstant);
    }
}

}  // namespace dogear
