#pragma once

#include <vector>

namespace dogear {

class BaseNode;

/// What holds play on a node until it passes.
enum class Hold {
    Nothing,  ///< It passes in the frame in which it is entered.
    Time,     ///< A fade, a pan or a pause, after which it passes by itself.
    Tap,      ///< A tap anywhere on the screen.
    Control,  ///< A control of its own: an answer or a pop-up's button.
    /// As `Control` when the rating prompt is due; else it passes at once.
    ControlWhenDue,
    /// The wardrobe, which opens over the screen's cover.
    Wardrobe,
};

/// What a node leaves of the cover that darkens the whole screen and stops every touch.
enum class Cover {
    Keeps,     ///< As it was.
    LeavesOn,  ///< Covered, also once the node has passed.
    TakesOff,  ///< Revealed by the time the node has passed.
};

/// How a node's state plays it, as far as the reader and the screen can tell. The states play by it, and the check
/// of a story reads it to find where play could hang, so that the two can't disagree.
struct NodePacing {
    Hold hold = Hold::Nothing;
    Cover cover = Cover::Keeps;

    /// Play can't pass it without a tap or some time, so a loop through it doesn't hang the game.
    [[nodiscard]] bool AlwaysHolds() const { return hold != Hold::Nothing && hold != Hold::ControlWhenDue; }
    /// Play may stand on it until the reader acts on something that the cover would hide.
    [[nodiscard]] bool MayWaitUnderCover() const {
        return hold == Hold::Tap || hold == Hold::Control || hold == Hold::ControlWhenDue;
    }
};

/// A fade, a pan or a pause of no length passes in the frame in which it begins.
[[nodiscard]] constexpr Hold TimeUnlessZero(bool takesTime) {
    return takesTime ? Hold::Time : Hold::Nothing;
}

/// Where play may go from the node, whatever the reader does; a null among them ends the chapter.
[[nodiscard]] std::vector<const BaseNode*> NextNodesOf(const BaseNode& node);

}  // namespace dogear
