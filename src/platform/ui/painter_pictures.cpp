/*
 * Draws a sprite in a box while its picture may still be missing or of another size. DrawPicture
 * describes the wanted picture as a shape in pixels, and the slot answers with a picture and an
 * opacity. The picture is then aligned or cropped to the box, cut down to its inked part and added
 * as one quad. The slot is updated even for pictures that are merely near the screen, before the
 * test that skips drawing.
 */
#include <cmath>

#include "platform/ui/image.h"
#include "platform/ui/painter.h"

namespace dogear {
namespace {

/// The box is rounded up: as it moves, its snapped edges are that far apart or one pixel less.
PictureShape ShapeOf(Vec2 size, Vec2 scale, const ImageStyle& style, bool isMirrored, float degrees) {
    // The small allowance absorbs float error: 100.003 stays 100, while 100.4 becomes 101.
    const auto roundUp = [](float length) { return std::max(RoundToPixel(std::ceil(length - 0.005f)), 1); };
    return {.box = {roundUp(size.x * scale.x), roundUp(size.y * scale.y)},
            .fit = style.fit,
            .alignment = {std::clamp(isMirrored ? 1 - style.alignment.x : style.alignment.x, 0.0f, 1.0f),
                          std::clamp(1 - style.alignment.y, 0.0f, 1.0f)},
            .radius = std::max(RoundToPixel(style.radius * std::min(scale.x, scale.y)), 0),
            .isMirrored = isMirrored,
            .isTilted = std::abs(std::remainder(degrees, 90.0f)) > 0.01f};
}

// Shares out the spare room by `alignment`: 60 pixels within 100 that start at 20 land at 40 when
// centred. If `size` is the larger, the offset is negative and it overhangs.
PixelRect Align(PixelSize size, const PixelRect& within, Vec2 alignment) {
    const Vec2 offset = (within.Size().ToVec2() - size.ToVec2()) * alignment;
    return {within.x + RoundToPixel(offset.x), within.y + RoundToPixel(offset.y), size.width, size.height};
}

/// The part of the picture that fills `target`.
PixelRect SourceOf(const Picture& picture, const PictureShape& shape, PixelSize target) {
    const PixelRect whole{0, 0, picture.size.width, picture.size.height};
    if (shape.fit == ImageFit::Fit) return whole;
    // A picture of exactly the ideal size is cut, not scaled, so its pixels map one to one. This
    // takes up the pixel by which ShapeOf may have rounded the box up.
    if (shape.IdealSize(picture.fileSize) == picture.size) {
        return Align({std::min(target.width, whole.width), std::min(target.height, whole.height)}, whole,
                     shape.alignment);
    }
    return shape.IsCroppedWhenDrawn() ? Align(FitInto(target, picture.size), whole, shape.alignment) : whole;
}

/// Where `part` of `source` lands when all of `source` fills `target`.
PixelRect PartOf(const PixelRect& target, const PixelRect& source, const Rect& part) {
    // `source` must not be empty, as its sides are divisors. If it is 50 wide from 0 and the
    // target 100 wide from 200, a part from 10 that is 30 wide lands at 220, 60 wide.
    const Vec2 scale{target.ToRect().width / source.ToRect().width, target.ToRect().height / source.ToRect().height};
    const Vec2 corner = target.ToRect().Min() + (part.Min() - source.ToRect().Min()) * scale;
    return PixelRect::Snap({corner.x, corner.y, part.width * scale.x, part.height * scale.y});
}

/// A quad turns about its own centre; this moves it as if it had turned about that of `box`.
PixelRect TurnedWithin(PixelRect target, const PixelRect& box, float degrees) {
    // With an offset of 10 to the right and a half turn, the centre belongs 10 to the left, so the
    // quad shifts by -20.
    const Vec2 offset = target.ToRect().Center() - box.ToRect().Center();
    const Vec2 shift = Transform::Compose({}, degrees, {1, 1}).Apply(offset) - offset;
    target.x += RoundToPixel(shift.x);
    target.y += RoundToPixel(shift.y);
    return target;
}

}  // namespace

void Painter::DrawPicture(const Rect& rect, const Sprite& sprite, const ImageStyle& style, PictureSlot& slot) {
    if (!sprite || rect.IsEmpty() || !Overlaps(rect, nearScreen)) return;
    const Pose pose = PoseOf(rect);
    const auto shapeAt = [&](Vec2 scale) { return ShapeOf(rect.Size(), scale, style, pose.isMirrored, pose.degrees); };
    // Without the press, so that pressing an element does not ask for a new size of picture: 1.9
    // at a press scale of 0.95 counts as 2.
    const Vec2 unpressed = pose.scale * (1 / state.pressScale);
    // At least the canvas's scale, so an element that grows from nothing does not first ask for a
    // tiny picture.
    const PictureShape first = shapeAt({std::max(unpressed.x, canvasScale), std::max(unpressed.y, canvasScale)});
    const bool isVisible = CanShow(rect, 0) && style.tint.a > 0 && !pose.target.IsEmpty();

    const auto [picture, opacity] = slot.Update({.path = sprite.path,
                                                 .shape = pose.target.IsEmpty() ? first : shapeAt(unpressed),
                                                 .firstShape = first,
                                                 .isOnScreen = Overlaps(rect, state.clip.ToRect()),
                                                 .isVisible = isVisible},
                                                pictures, pictureFrame);
    if (!picture || !isVisible) return;

    // Unlike the request, this includes the press, as it must match what is on screen.
    const PictureShape shape = shapeAt(pose.scale);
    const PixelRect target = style.fit == ImageFit::Fit
                                 ? Align(shape.IdealSize(picture->fileSize), pose.target, shape.alignment)
                                 : pose.target;
    const PixelRect source = SourceOf(*picture, shape, target.Size());
    const Rect ink = picture->ink.ToRect();
    const Rect inked = source.ToRect().Intersection(ink);
    if (inked.IsEmpty()) return;
    // Texture coordinates count from the ink's corner, not the picture's. The quad covers just the
    // inked part, so its centre may differ from the box's and a turn needs correcting.
    Add(picture->texture.get(), PixelRect::Snap({inked.x - ink.x, inked.y - ink.y, inked.width, inked.height}),
        TurnedWithin(PartOf(target, source, inked), pose.target, pose.degrees),
        style.tint.WithAlpha(style.tint.a * opacity), pose.degrees);
}

}  // namespace dogear
