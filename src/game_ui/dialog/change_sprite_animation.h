#pragma once

#include "platform/ui/image.h"

namespace dogear {

/// A picture that can change by a cross-fade. It starts empty.
///
/// The new picture fades in over the old one, which stays opaque meanwhile: nothing behind them shows through.
/// No frame is drawn until the new picture is decoded, since a late one would leave a gap.
class ChangeSpriteAnimation final : public Element {
public:
    explicit ChangeSpriteAnimation(Element& parent, const ImageStyle& style = {}, float fadeOutTime = 0.4f);

    /// Both first finish a cross-fade that is under way.
    void SetSprite(Sprite sprite);
    void ChangeSprite(Sprite sprite);
    /// The one or the other.
    void Present(Sprite sprite, bool isInstant);

private:
    void Load(Image& image, Sprite sprite, float alpha);
    static void SetAlpha(Image& image, float alpha);
    [[nodiscard]] Image& GetBottomImage() const;
    void SetTopImage(Image& image);

    Image& firstImage;
    Image& secondImage;
    float fadeOutTime;
    Image* topImage = nullptr;  ///< Has the current picture. The other one is drawn over it, ready for the next.
    TweenHandle tweener;
};

}  // namespace dogear
