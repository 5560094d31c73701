#pragma once

#include "platform/core/geometry.h"

namespace dogear {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Touch {
    /// The mouse's main button counts as a finger.
    static constexpr int MouseId = -2;

    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 pixel{};  ///< From the screen's top left corner.
};

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Space, Escape, Paste, DeveloperOverlay };

}  // namespace dogear
