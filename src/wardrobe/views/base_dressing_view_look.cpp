#include "platform/ui/swipe_area.h"
#include "wardrobe/views/base_dressing_view.h"
#include "widgets/fitters.h"
#include "widgets/icons.h"
#include "widgets/styled.h"

namespace dogear {

using namespace Theme;

namespace {

constexpr float SheetRadius = 5 * Step;
/// Her picture ends in a straight cut, which stays this far behind the sheet.
constexpr float Tuck = Step;
constexpr float Edge = Styled::IconButtonMargin;

constexpr PanelStyle DimPanel{.color = Ink.WithAlpha(0.5f), .endColor = Ink.WithAlpha(0.8f)};
/// Lamplight behind her, so that dark hair and clothes stand out from a night backdrop. Its colour, strength and shape
/// are the picture's own, which the window shows at its own size or smaller: without a graphics processor, a tinted
/// or stretched copy blends about three times as slowly, and this one is most of the screen.
constexpr ImageStyle Lamplight{.fit = ImageFit::Stretch};
constexpr PanelStyle SheetPanel{.color = PopupPanel.color,
                                .endColor = Color::Rgb(0x1B1629),
                                .radius = SheetRadius,
                                .borderColor = Hairline,
                                .borderWidth = 2};
constexpr PanelStyle ArrowPanel{.color = Paper, .radius = PillRadius, .shadow = SoftShadow};

Animatable& AddSinking(Element& root) {
    return root.Add<Animatable>(
        AnimatablePreset{.needMove = true, .showPositionDuration = NormalTime, .hidePositionDuration = NormalTime});
}

/// Where it rests while shown, and how far it sinks when hidden.
void PlaceSinking(Animatable& sinking, const Placement& where, float depth) {
    sinking.Place(where);
    sinking.SetShowPosition(where.anchoredPosition);
    sinking.SetHidePosition(where.anchoredPosition - Vec2{0, depth});
}

Animatable& AddStage(Element& root) {
    auto& stage = AddSinking(root);
    stage.AddAt<Image>({.anchorMin = {-0.15f, -0.05f}, .anchorMax = {1.15f, 1.15f}}, Illustrations::Glow, Lamplight);
    return stage;
}

/// It stands on the sheet and sinks with it, until her cut edge lies just below the screen's.
void PlaceStage(Animatable& stage, float top, float sheetHeight) {
    const float floor = sheetHeight - Tuck;
    PlaceSinking(stage,
                 {.pivot = Anchor::Bottom, .anchoredPosition = {0, floor}, .sizeDelta = {-2 * Step, -floor - top}},
                 sheetHeight - Tuck / 2);
}

Animatable& AddSheet(Element& root) {
    auto& sheet = AddSinking(root);
    // Only its upper corners and border are on the screen.
    sheet.AddAt<Panel>(Placement::Fill({.left = -2, .right = -2, .bottom = -SheetRadius}), SheetPanel);
    return sheet;
}

Button& AddArrow(Element& parent, std::string name, const Sprite& icon, Vec2 side, float x) {
    const auto arrow = Styled::AddIconButton(parent, std::move(name), icon, side, {}, ArrowPanel);
    arrow.button.Place(Placement::At(side, {TouchSize + 2 * Step, TouchSize + 2 * Step}, {x, 0}));
    arrow.icon.SetColor(Ink);
    return arrow.button;
}

}  // namespace

ViewMotion BaseDressingView::Motion() {
    return {.fadeInDuration = NormalTime, .fadeOutDuration = NormalTime};
}

BaseDressingView::Tree BaseDressingView::Build(Element& root, float pageHeight) {
    root.Add<Panel>(DimPanel).SetHitTarget(true);
    auto& stage = AddStage(root);
    auto& character = stage.Add<PlayerCharacter>();

    auto& sheet = AddSheet(root);
    sheet.AddAnimatable(stage);
    auto& pageSlot = sheet.Add();

    auto& swipeArea = root.Add<SwipeArea>();
    auto& buttons = root.Add();
    auto& arrows = buttons.AddAt(Placement::Fill());
    // The close button and the wallet keep a step below the notch.
    auto& safeArea = root.Add<SafeAreaFitter>();
    FollowSafeArea(root, safeArea, [&, pageHeight](const Insets& safe) {
        const float top = safe.top + Step;
        const float clearance = Styled::BottomClearance(safe);
        const float sheetHeight = pageHeight + clearance;
        PlaceStage(stage, top + 5 * Step, sheetHeight);
        PlaceSinking(sheet, Placement::Bottom(sheetHeight), sheetHeight);
        pageSlot.Place(Placement::Fill({.left = Margin, .right = Margin, .bottom = clearance}));
        const Insets besideSheet{.top = top, .bottom = sheetHeight};
        swipeArea.Place(Placement::Fill(besideSheet));
        buttons.Place(Placement::Fill(besideSheet));
    });
    const Vec2 walletCorner{-Edge - TouchSize - Step, -Step};
    return {
        .crossButton =
            Styled::AddIconButton(safeArea, "crossButton", Icons::Close, Anchor::TopLeft, {Edge, -Step}).button,
        .previousButton = AddArrow(arrows, "previousButton", Icons::ChevronLeft, Anchor::Left, Edge),
        .nextButton = AddArrow(arrows, "nextButton", Icons::ChevronRight, Anchor::Right, -Edge),
        .swipeArea = swipeArea,
        .hideUiButton = Styled::AddIconButton(buttons, "hideUiButton", Icons::Eye, Anchor::TopRight, {-Edge, 0}).button,
        .selectionButtons = buttons,
        .fadeTime = NormalTime,
        .selectionContainerAnimatable = sheet,
        .pageSlot = pageSlot,
        .walletSlot = safeArea.AddAt(Placement::At(Anchor::TopRight, {0, TouchSize}, walletCorner)),
        .playerCharacter = character,
        .changePlayerAnimationHalfDuration = QuickTime,
        .outEase = Ease::InQuad,
        .inEase = Ease::OutCubic};
}

}  // namespace dogear
