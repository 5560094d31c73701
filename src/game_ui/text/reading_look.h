#pragma once

#include "platform/ui/canvas.h"
#include "widgets/theme.h"

/// What the looks of the narration card, the bubbles and the choice list agree on.
namespace dogear::ReadingLook {

inline constexpr float CardWidth = Canvas::Width - 2 * Theme::Margin;
inline constexpr Insets BubblePadding{Theme::Margin, Theme::Margin, 4.5f * Theme::Step, 3.5f * Theme::Step};
inline constexpr float LineHeight = 60;
/// The emotion badge, and how far it and the name plate lie from their corners of the card.
inline constexpr float BadgeSize = 8 * Theme::Step;
inline constexpr float CornerInset = 3 * Theme::Step;
/// The tap hint stands on the screen's bottom clearance, and no message reaches down behind it.
inline constexpr float HintHeight = 6 * Theme::Step;
/// Of a bubble with one line in it, as it is over every choice.
inline constexpr float SmallestBubbleHeight = BubblePadding.top + LineHeight + BubblePadding.bottom;

/// A change of speaker waits for six steps in a row, so each takes a few frames only: 0.4 s in all.
namespace Timing {

inline constexpr float Frame = 1.0f / 60;

inline constexpr float MessageShrink = 2 * Frame;
inline constexpr float BubbleOut = 3 * Frame;
inline constexpr float SpeakerOut = 4 * Frame;
inline constexpr float SpeakerIn = 5 * Frame;
inline constexpr float BubbleIn = 5 * Frame;
inline constexpr float MessageGrow = 5 * Frame;

}  // namespace Timing

/// What one game may choose in how its story reads. The game screen is given them once, and every look under it
/// reads them from there.
struct Values {
    int charactersPerSecond = 45;  ///< Of the typing, in units of UTF-16.
};

/// Holds the values for the looks built under the element that is one.
class ValuesHolder {
public:
    explicit ValuesHolder(const Values& values) : values(values) {}
    virtual ~ValuesHolder() = default;
    ValuesHolder(const ValuesHolder&) = delete;
    ValuesHolder& operator=(const ValuesHolder&) = delete;

    [[nodiscard]] const Values& GetValues() const { return values; }

private:
    Values values;
};

/// Those of the nearest holder above `view`; the standard ones for a view that is built alone.
[[nodiscard]] const Values& ValuesAbove(const Element& view);

}  // namespace dogear::ReadingLook
