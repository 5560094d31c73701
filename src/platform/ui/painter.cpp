/*
 * Flattens the canvases' element trees into one list of quads, in drawing order. Paint sets up
 * `state` for each canvas, and Visit folds each element's transform, opacity and clip into it on
 * the way down and restores it on the way up. The elements' Draw methods call back into the
 * painter, which reads that state. The returned quads belong to the painter's list, which the next
 * Paint clears.
 */
#include "platform/ui/painter.h"

#include <cmath>
#include <numbers>

#include "platform/text/text_layout.h"
#include "platform/ui/canvas.h"

namespace dogear {
namespace {

constexpr float PressedShrink = 0.035f;
constexpr float PressedDarkening = 0.14f;
/// How far around the screen pictures are kept ready, in screen widths.
constexpr float NearMargin = 1;

Rect Grown(const Rect& rect, float margin) {
    return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

Vec2 Snapped(Vec2 point) {
    return {static_cast<float>(RoundToPixel(point.x)), static_cast<float>(RoundToPixel(point.y))};
}

}  // namespace

Painter::Painter(IDisplay& display, std::filesystem::path assetsFolder)
    : display(display), atlas(display), boxes(display), pictures(display, std::move(assetsFolder)) {}

std::span<const Quad> Painter::Paint(std::span<Canvas* const> canvases, const PixelRect& area, PictureFrame& frame) {
    list.Clear();
    atlas.Trim();
    boxes.Trim();
    pictures.BeginFrame(area.width);
    pictureFrame = frame;

    const ScreenMetrics metrics = display.Metrics();
    // Comes first in the list, so the bars lie beneath whatever the canvases draw.
    FillBeside(area, {0, 0, metrics.width, metrics.height});
    nearScreen = Grown(area.ToRect(), NearMargin * area.ToRect().width);
    for (Canvas* canvas : canvases) {
        canvasScale = canvas->ScaleFactor();
        const Vec2 bottomLeft{area.ToRect().x, area.ToRect().Max().y};
        // Canvas y points up and pixel y down, hence the negative scale. At scale 2 in an 800 by
        // 600 area at the origin, the canvas point (10, 20) lands on pixel (20, 560).
        state = {.toPixels = {{canvasScale, 0}, {0, -canvasScale}, bottomLeft}, .clip = area};
        Visit(*canvas, false);
    }

    pictures.EndFrame();
    frame = pictureFrame;
    return list.Quads();
}

void Painter::FillBeside(const PixelRect& area, const PixelRect& screen) {
    state = {.clip = screen};
    // An area from 100 to 700 on a screen 800 wide gets one bar from 0 to 100 and one from 700 to
    // 800.
    const int right = area.x + area.width;
    if (area.x > 0) Add(nullptr, {}, {0, 0, area.x, screen.height}, surround);
    if (right < screen.width) Add(nullptr, {}, {right, 0, screen.width - right, screen.height}, surround);
}

void Painter::Visit(Element& element, bool isCell) {
    if (!element.IsActive()) return;
    const State outer = state;
    const Rect rect = element.LocalRect();
    state.toPixels = outer.toPixels * element.LocalTransform();

    // Children may lie anywhere, unless they are clipped; but those of a cell in a list or grid stay close to it.
    if (!(isCell || element.ClipsChildren()) || Overlaps(rect, nearScreen)) {
        state.tint.a *= element.DrawnOpacity();
        // Comes before Draw and the children, so that they shrink and darken along with the
        // element.
        if (const float amount = element.PressedAmount(); amount > 0) Press(rect, amount);
        element.Draw(*this);

        if (element.ClipsChildren()) {
            // Set after Draw, so it limits the children and not the element's own drawing.
            // Intersecting with the outer clip means that nested clips only narrow it. A rotated
            // element clips to the upright box around it.
            state.clip = PixelRect::Snap(state.toPixels.Bounds(rect).Intersection(outer.clip.ToRect()));
        }
        const bool hasCells = !std::holds_alternative<std::monostate>(element.GetLayout());
        for (const auto& child : element.Children()) Visit(*child, hasCells);
    }
    state = outer;
}

void Painter::Press(const Rect& rect, float amount) {
    const float scale = 1 - PressedShrink * amount;
    const float shade = 1 - PressedDarkening * amount;
    // The shift keeps the centre in place: fully pressed, the scale is 0.965, and a centre at 100
    // maps to 3.5 + 96.5 = 100.
    state.toPixels = state.toPixels * Transform::Compose(rect.Center() * (1 - scale), 0, {scale, scale});
    state.pressScale *= scale;
    state.tint = state.tint * Color{shade, shade, shade, 1};
}

bool Painter::CanShow(const Rect& rect, float margin) const {
    // The margin is in the element's own units, because the rectangle grows before it is mapped to
    // pixels.
    return ToByte(state.tint.a) > 0 && !state.clip.IsEmpty() && Overlaps(Grown(rect, margin), state.clip.ToRect());
}

bool Painter::Overlaps(const Rect& rect, const Rect& pixels) const {
    const Rect bounds = state.toPixels.Bounds(rect);
    // The comparisons are strict, so rectangles that merely touch do not overlap.
    return bounds.x < pixels.Max().x && bounds.Max().x > pixels.x && bounds.y < pixels.Max().y &&
           bounds.Max().y > pixels.y;
}

Painter::Pose Painter::PoseOf(const Rect& rect) const {
    const auto& [xAxis, yAxis, origin] = state.toPixels;
    // An upright element has a y axis that points to negative pixels, which gives 0 degrees and a
    // negative determinant. Flipping one axis makes the determinant positive, hence mirrored.
    Pose pose{.scale = {std::hypot(xAxis.x, xAxis.y), std::hypot(yAxis.x, yAxis.y)},
              .degrees = std::atan2(yAxis.x, -yAxis.y) * 180 / std::numbers::pi_v<float>,
              .isMirrored = xAxis.x * yAxis.y - xAxis.y * yAxis.x > 0};
    if (std::abs(pose.degrees) < 0.01f) pose.degrees = 0;

    const Vec2 size = rect.Size() * pose.scale;
    // The box is the one before rotation, set around the mapped centre; the angle stays separate
    // in the pose.
    const Vec2 corner = state.toPixels.Apply(rect.Center()) - size * 0.5f;
    pose.target = PixelRect::Snap({corner.x, corner.y, size.x, size.y});
    return pose;
}

void Painter::DrawGlyphs(Vec2 corner, std::span<const PlacedGlyph> glyphs, Color color) {
    // With the corner on a pixel, a text that moves keeps its glyphs and does not shimmer.
    Transform toPixels = state.toPixels;
    toPixels.origin = Snapped(toPixels.Apply(corner));
    const bool isLevel = toPixels.xAxis.y == 0;

    for (const PlacedGlyph& glyph : glyphs) {
        // The pen is only a point, so twice the glyph's size serves as a margin for its shape.
        if (!CanShow({corner.x + glyph.pen.x, corner.y + glyph.pen.y}, 2 * glyph.size)) continue;
        Transform place = toPixels * Transform{{glyph.size, 0}, {0, glyph.size}, glyph.pen};
        // On level text each glyph's baseline goes to a whole pixel row; on tilted text that would
        // make the letters jump out of line.
        if (isLevel) place.origin.y = Snapped(place.origin).y;

        const ShapedGlyph& shaped = *glyph.shaped;
        const auto stamp = atlas.Get(*shaped.typeface, shaped.id, place);
        // A glyph's own colour replaces the label's but takes its alpha too, so it fades with the
        // label: 0.5 of 0.5 gives 0.25.
        Add(stamp.texture, stamp.source, stamp.target,
            shaped.color ? shaped.color->WithAlpha(shaped.color->a * color.a) : color);
    }
}

void Painter::Add(const ITexture* texture, const PixelRect& source, const PixelRect& target, Color color,
                  float degrees) {
    // Tint and clip are applied here, so callers pass plain colours and unclipped targets.
    list.Add({texture, source, target, degrees, color * state.tint, state.clip});
}

}  // namespace dogear
