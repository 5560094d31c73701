/*
 * Builds the launch screen's elements and returns the one that changes later, the progress slider.
 */
#include "app/launch/application_launch_screen.h"
#include "widgets/icons.h"
#include "widgets/styled.h"

namespace dogear {

ApplicationLaunchScreen::Tree ApplicationLaunchScreen::Build(Element& root) {
    root.Add<Panel>(Theme::GroundPanel);
    // Kept in a variable because the footer's bottom spacer is made from it.
    auto& safeArea = root.Add<SafeAreaFitter>();
    root.Add<Image>(Illustrations::LaunchBackdrop, ImageStyle{.fit = ImageFit::Cover});
    // Both anchors are the same point, so `sizeDelta` is the logo's whole size.
    root.AddAt<Image>({.anchorMin = {0.5f, 0.72f}, .anchorMax = {0.5f, 0.72f}, .sizeDelta = {780, 520}},
                      Illustrations::Logo);

    auto& footer = root.AddAt(Placement::Bottom(0));
    footer.SetLayout(StackLayout::Column(6 * Theme::Step, Insets::Symmetric(5 * Theme::Margin, 0)));
    footer.SetContentFit({.height = true});
    Slider& progressSlider = Styled::AddProgressBar(footer);
    Styled::AddBottomSpacer(footer, safeArea);
    return {progressSlider};
}

}  // namespace dogear
