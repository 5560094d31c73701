#include "game_ui/shell/game_top_top_panel.h"
#include "game_ui/shell/tap_to_continue_button.h"
#include "game_ui/text/reading_look.h"
#include "platform/ui/canvas.h"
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
    const float notch = root.GetCanvas().SafeAreaInsets().top;
    auto& strip = root.AddAt(Placement::Top(BarHeight, {.top = notch}));

    auto& bar = strip.AddAt(Placement::Top(BarHeight));
    bar.SetHitTarget(true);
    Styled::AddScrim(bar, Placement::Fill({.top = -notch, .bottom = -BarShade}), Ink.WithAlpha(0.85f),
                     Ink.WithAlpha(0));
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

    const Vec2 offset{0, Styled::BottomClearance(root)};
    auto& hint =
        hintLayer.AddAt<Panel>(Placement::At(Anchor::Bottom, {0, ReadingLook::HintHeight}, offset), GlassPanel);
    hint.SetLayout(StackLayout::Row(Step / 2, {.left = 3 * Step, .right = 2 * Step}));
    hint.SetContentFit({.width = true});
    hint.Add<Label>("Tap to continue", Sized(ControlText, 32));
    Styled::AddIcon(hint, Icons::ChevronRight, 32, Gold);

    return {.continueButton = button,
            .animatedPanelGroup = hint,
            .timeAfterAppearing = 6,
            .appearingTime = SlowTime,
            .disappearingTime = QuickTime};
}

}  // namespace dogear
