#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"

/// The game's look: a bedside book at night. Sizes are in canvas units, times in seconds.
namespace dogear::Theme {

// Colours.

inline constexpr Color Ink = Color::Rgb(0x14111F);       ///< The ground, and text on paper or gold.
inline constexpr Color Card = Color::Rgb(0x221C33);      ///< What lies on the ground.
inline constexpr Color Raised = Color::Rgb(0x342B4D);    ///< What lies on a card.
inline constexpr Color Selected = Color::Rgb(0x54477E);  ///< What stands out among its like, under light text.
inline constexpr Color Hairline = Color::White().WithAlpha(0.09f);
inline constexpr Color Paper = Color::Rgb(0xFBF4E6);  ///< Bubbles, and text on the dark.
inline constexpr Color Quiet = Color::Rgb(0xA79FBD);  ///< Text of the second rank, on the dark.
inline constexpr Color QuietOnPaper = Color::Rgb(0x5E5577);
inline constexpr Color Coral = Color::Rgb(0xD23A55);  ///< The one main action of a screen, under white text.
inline constexpr Color Rose = Color::Rgb(0xFF7D92);   ///< Coral that can be read on the dark.
inline constexpr Color Gold = Color::Rgb(0xF2B84B);   ///< Keys, and whatever is premium.
inline constexpr Color Aqua = Color::Rgb(0x6FD6E8);   ///< Diamonds.

// The screen.

/// The widest shape, width over height, that the screens are laid out for: a phone's 9:16. A wider screen, such as a
/// tablet's or a desktop window, shows the game at this shape in its middle, at its full height, with `Surround` on
/// either side; so does one only a little wider, since nothing was laid out for a canvas shorter than 1920. A screen
/// taller than 9:21 shows the game on all of itself, as a phone of that shape would: the screens are anchored to the
/// edges and their lists scroll, so they only grow taller.
inline constexpr float WidestScreen = 9.0f / 16;
/// The ground's own ink, so that the game seems to go on into it.
inline constexpr Color Surround = Ink;

// Metrics.

inline constexpr float Step = 12;  ///< Every gap is a multiple of this.
inline constexpr float Margin = 48;
inline constexpr float Radius = 36;
inline constexpr float PillRadius = 1000;
inline constexpr float TouchSize = 120;  ///< The least that a finger can be asked to hit.
inline constexpr float ButtonHeight = 132;
inline constexpr float IconSize = 60;

// Motion.

inline constexpr float QuickTime = 0.15f;
inline constexpr float NormalTime = 0.25f;
inline constexpr float SlowTime = 0.35f;

// Text.

inline constexpr Font Serif{.family = FontFamily::Serif};
inline constexpr Font SerifBold{.family = FontFamily::Serif, .isBold = true};
inline constexpr Font SerifItalic{.family = FontFamily::Serif, .isItalic = true};
inline constexpr Font Sans{};
inline constexpr Font SansBold{.isBold = true};

/// The name of a screen or a chapter.
inline constexpr TextStyle TitleText{.font = SerifBold, .size = 76, .color = Paper, .lineHeight = 1.12f};
/// The name of a popup, a section or a card.
inline constexpr TextStyle HeadingText{.font = SerifBold, .size = 56, .color = Paper, .lineHeight = 1.15f};
inline constexpr TextStyle StoryText{.font = Serif, .size = 46, .color = Paper, .lineHeight = 1.3f};
inline constexpr TextStyle BodyText{.font = Sans, .size = 40, .color = Paper, .lineHeight = 1.35f};
inline constexpr TextStyle CaptionText{.font = Sans, .size = 34, .color = Quiet, .lineHeight = 1.3f};
/// A small, spaced line above a title.
inline constexpr TextStyle OverlineText{.font = SansBold, .size = 32, .color = Gold, .letterSpacing = 0.06f};
/// One line on a control: a button's word, a price, a balance.
inline constexpr TextStyle ControlText{
    .font = SansBold, .size = 42, .color = Paper, .alignment = Anchor::Center, .overflow = TextOverflow::Extend};

[[nodiscard]] constexpr TextStyle Colored(TextStyle style, Color color) {
    style.color = color;
    return style;
}
[[nodiscard]] constexpr TextStyle Sized(TextStyle style, float size) {
    style.size = size;
    return style;
}
[[nodiscard]] constexpr TextStyle Aligned(TextStyle style, Vec2 alignment) {
    style.alignment = alignment;
    return style;
}
[[nodiscard]] constexpr TextStyle Centered(TextStyle style) {
    return Aligned(style, Anchor::Center);
}
/// For authored text of any length in a box of a fixed size.
[[nodiscard]] constexpr TextStyle Shrinking(TextStyle style) {
    style.overflow = TextOverflow::Shrink;
    return style;
}

// Boxes.

inline constexpr Shadow SoftShadow{.color = Color::Black().WithAlpha(0.4f), .blur = 36, .offset = {0, -12}};

inline constexpr PanelStyle GroundPanel{.color = Ink};
inline constexpr PanelStyle DimmerPanel{.color = Color::Rgb(0x08060E).WithAlpha(0.78f)};
inline constexpr PanelStyle CardPanel{.color = Card, .radius = Radius, .borderColor = Hairline, .borderWidth = 2};
inline constexpr PanelStyle PopupPanel{.color = Color::Rgb(0x2C2444),
                                       .endColor = Card,
                                       .radius = 48,
                                       .borderColor = Hairline,
                                       .borderWidth = 2,
                                       .shadow = SoftShadow};
inline constexpr PanelStyle PaperPanel{.color = Paper, .radius = Radius, .shadow = SoftShadow};
/// A dark pill that keeps what is on it readable over any picture.
inline constexpr PanelStyle GlassPanel{
    .color = Ink.WithAlpha(0.8f), .radius = PillRadius, .borderColor = Hairline, .borderWidth = 2};
/// Under a balance in a header, which may lie on the lightest corner of a poster: all but opaque, with an edge and
/// a shadow that part it from whatever is behind.
inline constexpr PanelStyle BalancePanel{.color = Ink.WithAlpha(0.94f),
                                         .radius = PillRadius,
                                         .borderColor = Paper.WithAlpha(0.18f),
                                         .borderWidth = 2,
                                         .shadow = {.color = Color::Black().WithAlpha(0.45f), .blur = 24}};

inline constexpr PanelStyle MainButtonPanel{.color = Coral,
                                            .endColor = Color::Rgb(0xBC2C4A),
                                            .radius = PillRadius,
                                            .shadow = {.color = Coral.WithAlpha(0.3f), .blur = 30, .offset = {0, -8}}};
inline constexpr PanelStyle SecondaryButtonPanel{
    .color = Raised, .radius = PillRadius, .borderColor = Hairline, .borderWidth = 2};
inline constexpr PanelStyle PremiumButtonPanel{
    .color = Color::Rgb(0xF9D27C),
    .endColor = Color::Rgb(0xEBA937),
    .radius = PillRadius,
    .shadow = {.color = Gold.WithAlpha(0.25f), .blur = 30, .offset = {0, -8}}};

inline constexpr SliderStyle ProgressBar{.track = {.color = Color::White().WithAlpha(0.16f), .radius = PillRadius},
                                         .fill = {.color = Gold, .radius = PillRadius}};

inline constexpr InputFieldStyle TextField{
    .panel = {.color = Ink, .radius = Radius, .borderColor = Gold.WithAlpha(0.7f), .borderWidth = 3},
    .text = {.font = Serif, .size = 54, .color = Paper, .alignment = Anchor::Center, .overflow = TextOverflow::Extend},
    .padding = Insets::Symmetric(3 * Step, 0),
    .caretColor = Gold};

}  // namespace dogear::Theme
