#pragma once

#include "game_ui/choices/interactive_view.h"
#include "game_ui/dialog/dialog_view.h"
#include "game_ui/dialog/player_character.h"

namespace dogear {

class PlayerData;

/// The player character on the left, with the choice list under her bubble.
class PlayerDialogView final : public DialogView {
public:
    explicit PlayerDialogView(Element& parent);

    /// Also dresses her as `characterData` is dressed, which must be a `PlayerData`.
    void Setup(CharacterData& characterData, const std::string& message, bool needChangeEmotion,
               bool isDialog) override;
    void SetEmotion(EmotionType emotionType, bool isInstant) override;
    /// Dresses her anew, in the look that her character has now.
    void SetupCharacter();

    [[nodiscard]] InteractiveView& GetInteractiveView() const { return ui.interactiveView; }

private:
    struct Tree {
        PlayerCharacter& playerCharacter;
        Element& choicesRoom;  ///< As high as the list while that is shown, which lifts the bubble if need be.
        InteractiveView& interactiveView;
        float makeRoomTime;
    };
    static Tree Build(Element& portraitFrame, Element& column);

    void MakeRoomForChoices(float height);

    Tree ui;
    const PlayerData* playerData = nullptr;
    TweenHandle roomTweener;
};

}  // namespace dogear
