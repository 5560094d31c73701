#pragma once

#include <string>

#include "content/story/character_data.h"
#include "game_ui/base/animatable.h"
#include "game_ui/dialog/change_sprite_animation.h"
#include "game_ui/text/context_view.h"

namespace dogear {

/// A speaker behind a speech or thought bubble. It keeps its character and emotion while it is hidden.
class DialogView : public BaseGameView, public IDialogView {
public:
    /// With `needChangeEmotion`, the character's current emotion shows at once. Otherwise the one on show stays.
    void Setup(CharacterData& characterData, const std::string& message, bool needChangeEmotion,
               bool isDialog) override;

    /// The speaker with her bubble, then the message. Done when the typing has started.
    Task Show(CancellationToken ct) override;
    Task Hide(CancellationToken ct) override;
    void SetDefaultState() override;
    /// Only the message, for a speaker who goes on. Done when the typing has started.
    Task ShowBubble(CancellationToken ct);
    Task HideBubble(CancellationToken ct);

    [[nodiscard]] bool IsTextAnimationEnded() const override { return ui.contextView.IsTextAnimationEnded(); }
    void ShowTextImmediately() { ui.contextView.ShowTextImmediately(); }

    /// Cross-fades to the character's current emotion. Both need a `Setup` before them.
    void ChangeEmotion();
    virtual void SetEmotion(EmotionType emotionType, bool isInstant);

    /// None before the first `Setup`.
    [[nodiscard]] CharacterData* GetCharacterData() const { return characterData; }
    [[nodiscard]] ContextView& GetContextView() const { return ui.contextView; }

protected:
    DialogView(Element& parent, Voice voice);

    /// Where the speaker stands: a portrait fills it.
    [[nodiscard]] Element& PortraitFrame() const { return ui.portraitFrame; }

private:
    struct Tree {
        Element& portraitFrame;
        ContextView& contextView;
        Element& dialogBubble;
        Element& thoughtBubble;
        Font dialogMessageTextFont;
        Font thoughtMessageTextFont;
        Animatable& thoughtAnimatable;
        ChangeSpriteAnimation& characterEmotionBubbleAnimation;
        CharacterBubbleEmotionSettings characterBubbleEmotionSettings;
    };
    static ViewMotion Motion();
    static Tree Build(Element& root, Voice voice);

    void SetupBubble(bool isDialog);
    void SetActiveThoughtAnimatable(bool isActive) { ui.thoughtAnimatable.SetActive(isActive); }
    void ShowThoughtAnimatable();
    void HideThoughtAnimatable();

    Tree ui;
    bool isDialog = true;
    CharacterData* characterData = nullptr;
};

}  // namespace dogear
