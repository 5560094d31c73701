#include "platform/ui/image.h"

#include "platform/ui/painter.h"

namespace dogear {

Image::Image(Element& parent, Sprite sprite, const ImageStyle& style)
    : Element(parent), sprite(std::move(sprite)), style(style) {}

void Image::SetSprite(Sprite value) {
    if (sprite == value) return;
    sprite = std::move(value);
    slot.Outdate();
    MarkDrawDirty();
}

void Image::SetColor(Color tint) {
    if (std::exchange(style.tint, tint) != tint) MarkDrawDirty();
}

void Image::Draw(Painter& painter) {
    painter.DrawPicture(LocalRect(), sprite, style, slot);
}

}  // namespace dogear
