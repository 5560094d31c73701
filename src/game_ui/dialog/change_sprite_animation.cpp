/*
 * Keeps two stacked images that trade roles: one holds the current picture, the other waits
 * transparent above it. A cross-fade loads the waiting image, raises its alpha to 1 and then swaps
 * the roles, while an instant change replaces the current picture in place. Both paths complete a
 * running fade first, because its end changes which image is which.
 */
#include "game_ui/dialog/change_sprite_animation.h"

#include <utility>

#include "platform/ui/canvas.h"
#include "platform/ui/graphics.h"
#include "platform/ui/tweens.h"

namespace dogear {

ChangeSpriteAnimation::ChangeSpriteAnimation(Element& parent, const ImageStyle& style, float fadeOutTime)
    : Element(parent),
      firstImage(Add<Image>(Sprite{}, style)),
      secondImage(Add<Image>(Sprite{}, style)),
      fadeOutTime(fadeOutTime) {
    SetTopImage(firstImage);
    SetAlpha(firstImage, 0);
    SetAlpha(secondImage, 0);
}

void ChangeSpriteAnimation::SetSprite(Sprite sprite) {
    // Left to run, the cross-fade would end on its own picture.
    tweener.Complete();
    Load(*topImage, std::move(sprite), 1);
    SetAlpha(GetBottomImage(), 0);
}

void ChangeSpriteAnimation::ChangeSprite(Sprite sprite) {
    tweener.Complete();
    // Asked for only after the fade has completed: before that, this would still be the image
    // fading in.
    Image& bottom = GetBottomImage();
    Load(bottom, std::move(sprite), 0);
    tweener = Play(ColorTo(bottom, bottom.GetColor().WithAlpha(1), fadeOutTime).OnComplete([this, &bottom] {
        // The old picture turns transparent because the swap moves its image above the new one,
        // which it would otherwise cover.
        SetAlpha(*topImage, 0);
        SetTopImage(bottom);
    }));
}

void ChangeSpriteAnimation::Present(Sprite sprite, bool isInstant) {
    if (isInstant) {
        SetSprite(std::move(sprite));
    } else {
        ChangeSprite(std::move(sprite));
    }
}

void ChangeSpriteAnimation::Load(Image& image, Sprite sprite, float alpha) {
    image.SetSprite(std::move(sprite));
    SetAlpha(image, alpha);
    GetCanvas().GetGraphics().HoldUntilPicturesArrive();
}

void ChangeSpriteAnimation::SetAlpha(Image& image, float alpha) {
    image.SetColor(image.GetColor().WithAlpha(alpha));
}

Image& ChangeSpriteAnimation::GetBottomImage() const {
    return topImage == &firstImage ? secondImage : firstImage;
}

void ChangeSpriteAnimation::SetTopImage(Image& image) {
    topImage = &image;
    GetBottomImage().SetSiblingIndex(image.SiblingIndex() + 1);
}

}  // namespace dogear
