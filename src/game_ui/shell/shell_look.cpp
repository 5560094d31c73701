#include "content/words.h"
#include "game_ui/shell/game_top_top_panel.h"
#include "game_ui/shell/tap_to_continue_button.h"
#include "game_ui/text/reading_look.h"
#include "platform/ui/panel.h"
#include "widgets/fitters.h"
#include "widgets/icons.h"
#include "widgets/styled.h"

namespace dogear {

using namespace Theme;

namespace {

constexpr float BarHeight = TouchSize + 2 * Step;
constexpr float BarShade = 8 * Step;  ///< How far the bar's gradient reaches below its buttons.

/// A small pill with a chevron that points down.
Element& AddHandle(Element& opener) {
    PanelStyle style = GlassPanel;
    style.borderColor = Paper.WithAlpha(0.35f);  // Or a night sky would swallow it.
    auto& handle = opener.AddAt<Panel>(Placement::At(Anchor::Top, {11 * Step, 5 * Step}, {0, -2 * Step}), style);
    Styled::AddIcon(handle, Icons::ChevronRight, 42, Paper).SetRotation(-90);
    handle.SetOpacity(0);
    return handle;
}

}  // namespace

GameTopTopPanel::Tree GameTopTopPanel::Build(Element& root) {
    auto& safeArea = root.Add<SafeAreaFitter>();
    // The strip itself stands below the notch: the panel hides the bar by as much again as the strip stands down.
    auto& strip = root.Add();
    auto& bar = strip.AddAt<EmptyImage>(Placement::Top(BarHeight));
    // Its shade reaches up under the notch, so that the bar's buttons stand out against a bright sky there too.
    auto& shade = Styled::AddScrim(bar, {}, Ink.WithAlpha(0.85f), Ink.WithAlpha(0));
    FollowSafeArea(strip, safeArea, [&strip, &shade](const Insets& safe) {
        strip.Place(Placement::Top(BarHeight, {.top = safe.top}));
        shade.Place(Placement::Fill({.top = -safe.top, .bottom = -BarShade}));
    });
    const auto addButton = [&bar](const char* name, const Sprite& icon, Vec2 anchor, float x) -> Button& {
        return Styled::AddIconButton(bar, name, icon, anchor, {x, 0}).button;
    };
    auto& opener = strip.AddAt<Button>(Placement::At(Anchor::Top, {2 * TouchSize, TouchSize}), "appearingButton");
    return {.parentAnimationRect = strip,
            .animatedRect = bar,
            .appearingButton = opener,
            .handle = AddHandle(opener),
            .backButton = addButton("backButton", Icons::Back, Anchor::Left, Styled::IconButtonMargin),
            .wardrobeButton =
                addButton("wardrobeButton", Icons::Hanger, Anchor::Right, -Styled::IconButtonMargin - TouchSize - Step),
            .settingsButton = addButton("settingsButton", Icons::Settings, Anchor::Right, -Styled::IconButtonMargin),
            .timeAfterDisappearing = 4,
            .disappearingTime = NormalTime,
            .appearingTime = 0.2f,
            .disappearingLocalPosition = {0, BarHeight}};
}

TapToContinueButton::Tree TapToContinueButton::Build(Element& root, Element& hintLayer) {
    auto& button = root.Add<Button>("continueButton");
    button.SetShowsPress(false);

    auto& safeArea = hintLayer.Add<SafeAreaFitter>();
    auto& hint = hintLayer.Add<Panel>(GlassPanel);
    FollowSafeArea(hint, safeArea, [&hint](const Insets& safe) {
        const Vec2 offset{0, Styled::BottomClearance(safe)};
        hint.Place(Placement::At(Anchor::Bottom, {0, ReadingLook::HintHeight}, offset));
    });
    hint.SetLayout(StackLayout::Row(Step / 2, {.left = 3 * Step, .right = 2 * Step}));
    hint.SetContentFit({.width = true});
    hint.Add<Label>(Words::TapToContinue, Sized(ControlText, 32));
    Styled::AddIcon(hint, Icons::ChevronRight, 32, Gold);

    return {.continueButton = button,
            .animatedPanelGroup = hint,
            .timeAfterAppearing = 6,
            .appearingTime = SlowTime,
            .disappearingTime = QuickTime};
}

}  // namespace dogear
