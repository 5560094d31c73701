#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/geometry.h"

namespace dogear {

class Runtime;

/// A control that a touch would reach and work now. Pixels count from the top left.
struct ReachableControl {
    /// Whether that is its name or one of its labels.
    [[nodiscard]] bool Answers(std::string_view target) const {
        return name == target || std::ranges::count(labels, target) > 0;
    }
    /// The pilot's command that taps this one, whichever others share its name.
    [[nodiscard]] std::string TapCommand() const;

    std::string name;
    std::vector<std::string> labels;
    Rect rect;
    Vec2 tapPixel;  ///< Where nothing covers it.
};

/// What a player finds on the screen, in drawing order.
struct ScreenReading {
    /// The first control with that name or label; null if there is none.
    [[nodiscard]] const ReachableControl* Find(std::string_view target) const;

    std::vector<std::string> texts;  ///< Of the labels that are active, on screen and not transparent.
    std::vector<ReachableControl> controls;
};

[[nodiscard]] ScreenReading ReadScreen(Runtime& runtime);

}  // namespace dogear
