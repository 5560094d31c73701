#pragma once

#include <span>

#include "platform/ui/element.h"

namespace dogear {

class Control;

/// The topmost hit target at a pixel, on canvases that are given lowest first. Beside them there is none.
[[nodiscard]] Element* HitTargetAt(std::span<Canvas* const> canvases, Vec2 pixel);

/// The nearest control at or above a hit target, unless that control ignores input now.
[[nodiscard]] Control* ControlFor(Element* hit);

}  // namespace dogear
