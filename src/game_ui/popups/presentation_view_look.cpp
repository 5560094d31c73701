/*
 * Builds the chapter card as a shaded band across the whole width, with the chapter line, an
 * ornament and the name stacked in it. It also sets the card's motion.
 */
#include "content/words.h"
#include "game_ui/popups/presentation_view.h"
#include "widgets/styled.h"

namespace dogear {

using namespace Theme;

namespace {

/// A gold lozenge between two hairlines.
void AddOrnament(Element& column) {
    // The spacer gives the ornament its height in the column, while its pieces are placed from the
    // centre.
    auto& ornament = Styled::AddSpacer(column, 2 * Step);
    // Each line is 12 steps wide and centred 9 steps out, so it runs from 3 to 15 steps and leaves
    // a gap of 6 for the lozenge.
    for (const float side : {-1.0f, 1.0f}) {
        ornament.AddAt<Panel>(Placement::At(Anchor::Center, {12 * Step, 3}, {side * 9 * Step, 0}),
                              PanelStyle{.color = Gold.WithAlpha(0.7f)});
    }
    ornament.AddAt<Panel>(Placement::At(Anchor::Center, {18, 18}), PanelStyle{.color = Gold, .radius = 3})
        .SetRotation(45);
}

}  // namespace

// Comes in from 3 steps below its place, as y grows upwards.
ViewMotion PresentationView::Motion() {
    return {.fadeInDuration = SlowTime,
            .fadeOutDuration = NormalTime,
            .startPosition = {0, -3 * Step},
            .moveInDuration = SlowTime,
            .moveOutDuration = NormalTime};
}

PresentationView::Tree PresentationView::Build(Element& root) {
    constexpr float ShadeHeight = 30 * Step;
    const Color shade = Ink.WithAlpha(0.8f);

    // Both anchors are at the same height, so the band has none of its own and takes it from its
    // content.
    auto& band = root.AddAt<Panel>({.anchorMin = {0, 0.18f}, .anchorMax = {1, 0.18f}}, PanelStyle{.color = shade});
    band.SetLayout(StackLayout::Column(3 * Step, Insets::Symmetric(2 * Margin, 0)));
    band.SetContentFit({.height = true});
    // Each scrim is pushed out past the band by its own height and fades from the band's shade to
    // clear, so that the band has no hard edge.
    Styled::AddScrim(band, Placement::Top(ShadeHeight, {.top = -ShadeHeight}), shade.WithAlpha(0), shade);
    Styled::AddScrim(band, Placement::Bottom(ShadeHeight, {.bottom = -ShadeHeight}), shade, shade.WithAlpha(0));

    auto& chapterLabel = band.Add<Label>("", Centered(Sized(OverlineText, 44)));
    AddOrnament(band);
    auto& nameLabel = band.Add<Label>("", Shrinking(Aligned(Sized(TitleText, 104), Anchor::Top)));
    // A fixed height keeps the band the same for short and long titles.
    nameLabel.SetLayoutHints({.height = 21 * Step});
    return {.chapterLabel = chapterLabel, .chapterNameLabel = nameLabel, .chapterText = Words::Chapter};
}

}  // namespace dogear
