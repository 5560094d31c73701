#pragma once

#include "game_ui/dialog/dialog_view.h"

namespace dogear {

/// Anyone but the player, on the right. A companion without a picture for an emotion keeps the present one.
class CompanionDialogView final : public DialogView {
public:
    explicit CompanionDialogView(Element& parent) : DialogView(parent, Voice::Companion), ui(Build(PortraitFrame())) {}

    void Setup(CharacterData& characterData, const std::string& message, bool needChangeEmotion,
               bool isDialog) override;
    void SetEmotion(EmotionType emotionType, bool isInstant) override;

private:
    struct Tree {
        ChangeSpriteAnimation& characterImageAnimation;
    };
    static Tree Build(Element& portraitFrame);

    Tree ui;
};

}  // namespace dogear
