/*
 * Lays out the loading screen: a full-screen poster, and over its lower part a column with the
 * title, the percentage and the bar.
 */
#include "app/loading/loading_screen.h"
#include "widgets/styled.h"

namespace dogear {

LoadingScreen::Tree LoadingScreen::Build(Element& root) {
    root.Add<Panel>(Theme::GroundPanel);
    auto& safeArea = root.Add<SafeAreaFitter>();
    // Empty for now, as the title icon is below: the story is looked up only on the first frame.
    auto& posterImage = root.Add<Image>(Sprite(), ImageStyle{.fit = ImageFit::Cover});
    Styled::AddScrim(root, Placement::Bottom(960));

    auto& footer = root.AddAt(Placement::Bottom(0));
    footer.SetLayout(StackLayout::Column(2 * Theme::Step, Insets::Symmetric(2 * Theme::Margin, 0)));
    footer.SetContentFit({.height = true});

    auto& titleIconImage = footer.Add<Image>();
    titleIconImage.SetLayoutHints({.height = 360});
    Styled::AddSpacer(footer, Theme::Margin);
    auto& progressLabel = footer.Add<Label>("", Theme::Centered(Theme::CaptionText));
    Slider& progressSlider = Styled::AddProgressBar(footer);
    progressSlider.SetLayoutHints({.width = 600, .height = Theme::Step});
    Styled::AddSpacer(footer, 2 * Theme::Step);
    Styled::AddBottomSpacer(footer, safeArea);
    // In the order of Tree's fields. The first two are both images, so swapping them would still
    // compile.
    return {posterImage, titleIconImage, progressLabel, progressSlider};
}

}  // namespace dogear
