#pragma once

#include <algorithm>
#include <optional>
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
    Rect rect;      ///< The part of it in sight.
    Vec2 tapPixel;  ///< Where nothing covers it.
    Rect bounds;    ///< All of it, also what its parents or the screen's edges cut off.
    /// That of the scroll view that it lies in, if any, which shows it whole only once it is scrolled in.
    std::optional<Rect> viewport;
    /// The names of what takes a touch over part of it in sight: another control, or a bar that stops touches.
    std::vector<std::string> coveredBy;
};

/// A label that has text to show now, and where, whether or not it is in sight.
struct ShownLabel {
    std::string text;  ///< Without markup.
    Rect rect;         ///< The part of it in sight; empty if there is none.
    Rect bounds;       ///< All of it.
    std::optional<Rect> viewport;
    Vec2
        textSize;  ///< Of its lines, set in its bounds: the widest, and all of them together without the outer leading.
    bool isShortened = false;  ///< It breaks a word, or ends in "…" for want of room.
    /// The names of what stops touches over part of it, and so hides that part; nothing if it hides all of it.
    std::vector<std::string> coveredBy;
};

/// What a player finds on the screen, in drawing order.
struct ScreenReading {
    /// The first control with that name or label; null if there is none.
    [[nodiscard]] const ReachableControl* Find(std::string_view target) const;

    std::vector<std::string> texts;  ///< Of the labels that are active, on screen and not transparent.
    std::vector<ShownLabel> labels;  ///< The same labels, and those that are active and not transparent out of sight.
    std::vector<ReachableControl> controls;
};

[[nodiscard]] ScreenReading ReadScreen(Runtime& runtime);

}  // namespace dogear
