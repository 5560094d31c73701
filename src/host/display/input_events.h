#pragma once

#include "platform/core/geometry.h"

union SDL_Event;

namespace dogear {

class Input;

/// Where the game's screen lies in its window.
struct WindowGeometry {
    Vec2 windowSize;    ///< In the window system's points.
    float density = 1;  ///< Pixels to a point.
    Vec2 screenCorner;  ///< In pixels.

    [[nodiscard]] Vec2 ToScreen(Vec2 point) const { return point * density - screenCorner; }
};

/// Passes on what a finger, the mouse or the keyboard did, and ignores every other event.
void ForwardInput(const SDL_Event& event, const WindowGeometry& geometry, Input& input);

}  // namespace dogear
