#pragma once

#include <utility>

#include "game_ui/dialog/change_sprite_animation.h"

namespace dogear {

/// The player's portrait: body, face, clothes and hair in one frame, fitted to stand on this element's bottom edge.
class PlayerCharacter final : public Element {
public:
    explicit PlayerCharacter(Element& parent) : Element(parent), ui(Build(*this)) {}

    void SetBody(Sprite body) { ui.bodyImage.SetSprite(std::move(body)); }
    void SetHair(Sprite hair) { ui.hairImage.SetSprite(std::move(hair)); }
    void SetClothes(Sprite clothes) { ui.clothesImage.SetSprite(std::move(clothes)); }

    void SetEmotionSprite(Sprite sprite) { ui.emotionAnimation.SetSprite(std::move(sprite)); }
    /// By a cross-fade.
    void ChangeEmotionSprite(Sprite sprite) { ui.emotionAnimation.ChangeSprite(std::move(sprite)); }
    /// Without the emotion she has the face of her body's picture.
    void SetActiveEmotion(bool isActive) { ui.emotionAnimation.SetActive(isActive); }

private:
    struct Tree {
        Image& bodyImage;
        ChangeSpriteAnimation& emotionAnimation;
        Image& clothesImage;
        Image& hairImage;
    };
    static Tree Build(Element& root);

    Tree ui;
};

}  // namespace dogear
