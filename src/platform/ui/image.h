#pragma once

#include "platform/core/color.h"
#include "platform/core/sprite.h"
#include "platform/graphics/picture_slot.h"
#include "platform/ui/element.h"

namespace dogear {

struct ImageStyle {
    ImageFit fit = ImageFit::Fit;
    Color tint = Color::White();
    Vec2 alignment = Anchor::Center;  ///< Where a fitted picture stands, or which part of a cropped one is kept.
    float radius = 0;                 ///< Of the corners.
};

/// Shows a picture of any size.
///
/// The picture is in memory only while an active image on or near the screen has it, however transparent that
/// image is. It is decoded away from the frame loop; until then, and if it can't be read, nothing is drawn. But
/// an image that is in view when it gets another sprite keeps its old picture until the new one is there.
class Image : public Element {
public:
    explicit Image(Element& parent, Sprite sprite = {}, const ImageStyle& style = {});

    [[nodiscard]] const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value);
    [[nodiscard]] Color GetColor() const { return style.tint; }
    void SetColor(Color tint);

    void Draw(Painter& painter) override;

private:
    Sprite sprite;
    ImageStyle style;
    PictureSlot slot;
};

}  // namespace dogear
