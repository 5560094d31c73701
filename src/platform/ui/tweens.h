#pragma once

#include "platform/ui/element.h"

namespace dogear {

// Tweens of an element. Each ends, unfinished, with its element.

/// The opacity of its panel group.
Tween FadeTo(Element& element, float opacity, float duration);
Tween MoveTo(Element& element, Vec2 anchoredPosition, float duration);
Tween MoveXTo(Element& element, float anchoredX, float duration);
Tween MoveLocalTo(Element& element, Vec2 localPosition, float duration);
Tween ScaleTo(Element& element, Vec2 scale, float duration);
Tween ResizeTo(Element& element, Vec2 sizeDelta, float duration);
/// By the shorter way round.
Tween RotateTo(Element& element, float degrees, float duration);
/// Sideways to and fro, ever less, and back to where it began: a "no". Completing it puts the element back.
Tween Shake(Element& element, float distance, float duration);

/// The colour of a panel, an image or a label.
template <class Colored>
Tween ColorTo(Colored& element, decltype(element.GetColor()) color, float duration) {
    return Tween::To(
        element.GetScope().GetLifetime(), [&element] { return element.GetColor(); },
        [&element](auto value) { element.SetColor(value); }, color, duration);
}

}  // namespace dogear
