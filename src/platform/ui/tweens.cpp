/*
 * Builds tweens that read an element's property for their start and write it at each step. Their
 * functions hold the element by reference, so it must outlive the tween, which is given the
 * lifetime of the element's scope.
 */
#include "platform/ui/tweens.h"

#include <cmath>
#include <numbers>

namespace dogear {
namespace {

// `Value` is deduced from getter, setter and end alike, so all three must agree on the type.
template <class Value>
Tween PropertyTo(Element& element, Value (Element::*get)() const, void (Element::*set)(Value), Value end,
                 float duration) {
    return Tween::To(
        element.GetScope().GetLifetime(), [&element, get] { return (element.*get)(); },
        [&element, set](Value value) { (element.*set)(value); }, end, duration);
}

}  // namespace

Tween FadeTo(Element& element, float opacity, float duration) {
    return PropertyTo(element, &Element::Opacity, &Element::SetOpacity, opacity, duration);
}

Tween MoveTo(Element& element, Vec2 anchoredPosition, float duration) {
    return PropertyTo(element, &Element::AnchoredPosition, &Element::SetAnchoredPosition, anchoredPosition, duration);
}

Tween MoveXTo(Element& element, float anchoredX, float duration) {
    return Tween::To(
        element.GetScope().GetLifetime(), [&element] { return element.AnchoredPosition().x; },
        [&element](float x) {
            // Reads y afresh at each step, so something else may move the element vertically
            // meanwhile.
            element.SetAnchoredPosition({x, element.AnchoredPosition().y});
        },
        anchoredX, duration);
}

Tween MoveLocalTo(Element& element, Vec2 localPosition, float duration) {
    return PropertyTo(element, &Element::LocalPosition, &Element::SetLocalPosition, localPosition, duration);
}

Tween ScaleTo(Element& element, Vec2 scale, float duration) {
    return PropertyTo(element, &Element::Scale, &Element::SetScale, scale, duration);
}

Tween ResizeTo(Element& element, Vec2 sizeDelta, float duration) {
    return PropertyTo(element, &Element::SizeDelta, &Element::SetSizeDelta, sizeDelta, duration);
}

Tween RotateTo(Element& element, float degrees, float duration) {
    // Shifts the start by whole turns to within 180 degrees of the goal. From 350 to 10 it starts
    // at -10 and turns 20 degrees, not 340 back.
    const auto nearestStart = [&element, degrees] {
        return degrees + std::remainder(element.Rotation() - degrees, 360.0f);
    };
    return Tween::To(
        element.GetScope().GetLifetime(), nearestStart, [&element](float value) { element.SetRotation(value); },
        degrees, duration);
}

Tween Shake(Element& element, float distance, float duration) {
    constexpr float Swings = 3;
    return Tween(element.GetScope().GetLifetime(), duration,
                 [&element, distance]() -> Tween::Setter {
                     // The resting position is taken when this setter is made, not when Shake is
                     // called.
                     return [&element, distance, start = element.AnchoredPosition()](float progress) {
                         const float swing = std::sin(progress * Swings * 2 * std::numbers::pi_v<float>);
                         // The swing fades as it goes: with a distance of 12, a quarter of the way
                         // through the sine is -1 and x is 9 below its start.
                         const float x = progress == 1 ? start.x : start.x + distance * swing * (1 - progress);
                         element.SetAnchoredPosition({x, start.y});
                     };
                 })
        .SetEase(Ease::Linear);
}

}  // namespace dogear
