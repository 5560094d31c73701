/*
 * Builds the advert's screen as a tree of elements and returns references to those that the rest
 * of AdvertView works with. Build lays a background over the whole root, then a safe area with the
 * poster, countdown, progress bar and close button, and last the question about closing. The
 * helpers add their pieces to the parent they are given and attach no handlers. Offsets in
 * Placement::At count upwards, so a piece below its anchor has a negative y, while the insets of
 * Placement::Top count down from the top edge.
 */
#include "host/stand_ins/advert_view.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace dogear {
namespace {

// An advert comes from outside the game, so it brings its own colours instead of using the theme.
constexpr Color Ink = Color::Rgb(0x14111F);
constexpr Color Dusk = Color::Rgb(0x2B2350);
constexpr Color Paper = Color::Rgb(0xFBF4E6);
constexpr Color Quiet = Color::Rgb(0xA79FBD);
constexpr Color Coral = Color::Rgb(0xD23A55);
constexpr Color Gold = Color::Rgb(0xF2B84B);

constexpr Font Bold{.isBold = true};
constexpr float Margin = 48;
constexpr float TouchSize = 120;
// The radius is more than half the height of each shape that uses it: half is 60 for the close
// button, 42 for the countdown and 66 for the wide buttons.
constexpr PanelStyle Chip{.color = Paper.WithAlpha(0.12f), .radius = TouchSize};

Label& AddLine(Element& parent, const Placement& where, std::string text, TextStyle style) {
    // Set on the function's own copy of the style, so a line is centred whatever alignment its
    // caller passed.
    style.alignment = Anchor::Center;
    return parent.AddAt<Label>(where, std::move(text), style);
}

Button& AddCloseButton(Element& parent) {
    auto& button = parent.AddAt<Button>(Placement::At(Anchor::TopRight, {TouchSize, TouchSize}, {-Margin, -Margin}),
                                        "advertCloseButton", Chip);
    // Two thin bars on the same centre, turned 45 degrees either way, cross into an X without a
    // glyph or a picture.
    for (const float degrees : {45.0f, -45.0f}) {
        button.AddAt<Panel>(Placement::At(Anchor::Center, {54, 7}), PanelStyle{.color = Paper, .radius = 4})
            .SetRotation(degrees);
    }
    return button;
}

Label& AddCountdown(Element& parent) {
    // The extra 18 puts the countdown level with the close button: that one is 120 high and this
    // one 84, and half the difference is 18. Both are then centred 108 below the top of the safe
    // area.
    auto& chip = parent.AddAt<Panel>(Placement::At(Anchor::TopLeft, {336, 84}, {Margin, -Margin - 18}), Chip);
    return AddLine(chip, {}, "", {.font = Bold, .size = 36, .color = Paper});
}

Panel& AddProgress(Element& parent) {
    auto& track = parent.AddAt<Panel>(Placement::Top(12), PanelStyle{.color = Chip.color});
    // The pivot is on the left, so scaling the fill leaves its left end in place.
    return track.AddAt<Panel>(Placement{.pivot = Anchor::Left}, PanelStyle{.color = Gold});
}

void AddSlogan(Element& poster) {
    // The lines are stacked by hand below the picture, which ends at 840: they take 900 to 948,
    // 960 to 1104 and 1104 to 1176, and the offer starts at 1248. A change of one height means
    // moving all that follows.
    AddLine(poster, Placement::Top(48, {.top = 900}), "CHAMOMILE · PEAR · HONEY",
            {.font = Bold, .size = 32, .color = Gold, .letterSpacing = 0.18f});
    AddLine(poster, Placement::Top(144, {.top = 960}), "Slow Moon Tea",
            {.font = {.family = FontFamily::Serif, .isBold = true}, .size = 116, .color = Paper});
    AddLine(poster, Placement::Top(72, {.top = 1104}), "Stays warm for one more chapter.",
            {.font = {.family = FontFamily::Serif, .isItalic = true}, .size = 50, .color = Paper});
}

Button& AddOffer(Element& poster) {
    auto& button = poster.AddAt<Button>(Placement::At(Anchor::Top, {600, 132}, {0, -1248}), "advertButton",
                                        PanelStyle{.color = Coral, .radius = TouchSize});
    AddLine(button, {}, "Pour me a cup", {.font = Bold, .size = 44});
    return button;
}

// The root is the dimmer, which holds the card and both buttons, so showing or hiding it does so
// for the whole question.
struct Question {
    Element& root;
    Button& keepWatching;
    Button& giveUp;
};

/// Over the whole advert, as a video's own question: the way on is the bright one.
Question AddQuestion(Element& root) {
    auto& dimmer = root.Add<Panel>(PanelStyle{.color = Ink.WithAlpha(0.8f)});
    // Taps beside the card must land here, or they would reach the advert's own buttons behind the
    // question.
    dimmer.SetHitTarget(true);
    // The card's 696 are used up from the top: heading to 144, warning 168 to 288, buttons 348 to
    // 480 and 492 to 624. That leaves 72 below, as much as above the heading.
    auto& card = dimmer.AddAt<Panel>(
        Placement::At(Anchor::Center, {840, 696}),
        PanelStyle{.color = Dusk, .radius = 48, .borderColor = Paper.WithAlpha(0.12f), .borderWidth = 2});
    AddLine(card, Placement::Top(72, {.top = 72}), "Close the video?",
            {.font = {.family = FontFamily::Serif, .isBold = true}, .size = 60, .color = Paper});
    // The slot is gone either way, and a player who was told only of the reward would think it kept.
    AddLine(card, Placement::Top(120, {.left = 60, .right = 60, .top = 168}),
            "You will lose your reward, and the video still counts as one of today’s.",
            {.size = 40, .color = Quiet, .lineHeight = 1.35f});

    // Takes the distance from the card's top as a positive number and negates it for the
    // placement.
    const auto addButton = [&card](float top, const char* name, const char* text, PanelStyle face) -> Button& {
        auto& button = card.AddAt<Button>(Placement::At(Anchor::Top, {600, 132}, {0, -top}), name, face);
        AddLine(button, {}, text, {.font = Bold, .size = 42, .color = Paper});
        return button;
    };
    auto& keepWatching =
        addButton(348, "advertKeepWatchingButton", "Keep watching", PanelStyle{.color = Coral, .radius = TouchSize});
    auto& giveUp = addButton(492, "advertGiveUpButton", "Close", PanelStyle{.color = Chip.color, .radius = TouchSize});
    return {dimmer, keepWatching, giveUp};
}

}  // namespace

AdvertView::Tree AdvertView::Build(Element& root) {
    // The background takes the taps that miss the advert's buttons, so that they do not fall
    // through to the game.
    root.Add<Panel>(PanelStyle{.color = Dusk, .endColor = Ink}).SetHitTarget(true);
    auto& safeArea = root.AddAt(Placement::Fill(root.GetCanvas().SafeAreaInsets()));

    // The height is the sum of the stack: the offer ends at 1248 + 132 = 1380, a gap of 48
    // follows, and the footnote takes the last 48.
    auto& poster = safeArea.AddAt(Placement::At(Anchor::Center, {Canvas::Width, 1476}, {0, -48}));
    auto& picture = poster.AddAt<Image>(Placement::At(Anchor::Top, {840, 840}), Sprite{"advert/slow_moon_tea.png"});
    AddSlogan(poster);

    auto& countdownLabel = AddCountdown(safeArea);
    auto& progressFill = AddProgress(safeArea);
    auto& footnoteLabel = AddLine(poster, Placement::Bottom(48), "Advertisement", {.size = 32, .color = Quiet});
    auto& advertButton = AddOffer(poster);
    auto& advertCloseButton = AddCloseButton(safeArea);
    // Added last, and to the root instead of the safe area, so that it covers the buttons above
    // and dims the screen right to its edges.
    const Question question = AddQuestion(root);
    return {.picture = picture,
            .countdownLabel = countdownLabel,
            .progressFill = progressFill,
            .footnoteLabel = footnoteLabel,
            .advertButton = advertButton,
            .advertCloseButton = advertCloseButton,
            .question = question.root,
            .advertKeepWatchingButton = question.keepWatching,
            .advertGiveUpButton = question.giveUp};
}

}  // namespace dogear
