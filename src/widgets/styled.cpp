/*
 * Assembles themed controls out of plain elements and hands back references to the parts a caller
 * may still change; the parent it is given holds the elements. The three text buttons differ only
 * in face and text colour and share one builder. Most pieces get both a placement and layout
 * hints, so that they keep their size with or without a stack around them. The header and the
 * bottom spacer also listen to a SafeAreaFitter, and are built at their size for a screen without
 * insets until it reports.
 */
#include "widgets/styled.h"

#include <algorithm>
#include <utility>

#include "platform/ui/canvas.h"
#include "platform/ui/tweens.h"
#include "widgets/icons.h"

namespace dogear::Styled {

using namespace Theme;

namespace {

// Square, so the same spacer gives its length in a row or in a column.
Placement SpacerPlacement(float length) {
    return Placement::At(Anchor::Center, {length, length});
}

TextButton AddTextButton(Element& parent, std::string name, std::string text, const PanelStyle& face, Color textColor) {
    auto& button = parent.AddAt<Button>(Placement::Bottom(ButtonHeight), std::move(name), face);
    button.SetLayout(StackLayout::Row(2 * Step, Insets::Symmetric(Margin, 0)));
    button.SetLayoutHints({.height = ButtonHeight});
    return {button, button.Add<Label>(std::move(text), Colored(ControlText, textColor))};
}

}  // namespace

TextButton AddMainButton(Element& parent, std::string name, std::string text) {
    return AddTextButton(parent, std::move(name), std::move(text), MainButtonPanel, Color::White());
}

TextButton AddSecondaryButton(Element& parent, std::string name, std::string text) {
    return AddTextButton(parent, std::move(name), std::move(text), SecondaryButtonPanel, Paper);
}

TextButton AddPremiumButton(Element& parent, std::string name, std::string text) {
    return AddTextButton(parent, std::move(name), std::move(text), PremiumButtonPanel, Ink);
}

TextButton Widen(TextButton built) {
    // These hints take the place of those from AddTextButton, so the height is stated again beside
    // the flex.
    built.button.SetLayoutHints({.height = ButtonHeight, .flex = 1});
    return built;
}

IconButton AddIconButton(Element& parent, std::string name, Sprite icon, Vec2 anchor, Vec2 offset,
                         const PanelStyle& disc) {
    auto& button = parent.AddAt<Button>(Placement::At(anchor, {TouchSize, TouchSize}, offset), std::move(name));
    // The disc is inset by a step on each side, 120 - 2 * 12 = 96 across, while the whole 120
    // takes the touch. It is added before the icon, which must lie on top.
    button.AddAt<Panel>(Placement::Fill(Insets::All(Step)), disc);
    return {button, AddIcon(button, std::move(icon), 54, Paper)};
}

Image& AddIcon(Element& parent, Sprite icon, float size, Color tint) {
    return parent.AddAt<Image>(Placement::At(Anchor::Center, {size, size}), std::move(icon), ImageStyle{.tint = tint});
}

PriceRow AddPriceRow(Element& parent, Sprite currency, const TextStyle& text, const PanelStyle& backing) {
    // Without a backing there is no edge to keep away from, so the row is only as large as its
    // icon and label.
    const Insets padding = backing == PanelStyle{} ? Insets{} : Insets{1.5f * Step, 2 * Step, Step, Step};
    auto& root = parent.AddAt<Panel>(Placement::At(Anchor::Center, {}), backing);
    root.SetLayout(StackLayout::Row(Step, padding));
    root.SetContentFit({.width = true, .height = true});
    // The icon is scaled to the text: 42 gives 54.6. The label starts empty, for the caller to
    // fill.
    return {root, AddIcon(root, std::move(currency), 1.3f * text.size), root.Add<Label>("", text)};
}

Slider& AddProgressBar(Element& parent, float height) {
    auto& bar = parent.AddAt<Slider>(Placement::Bottom(height), ProgressBar);
    bar.SetLayoutHints({.height = height});
    return bar;
}

Panel& AddScrim(Element& parent, const Placement& where, Color top, Color bottom) {
    auto& scrim = parent.AddAt<Panel>(where, PanelStyle{.color = top, .endColor = bottom});
    // Keeps the scrim where `where` puts it, instead of taking a slot in the parent's stack.
    scrim.SetLayoutHints({.isIgnored = true});
    return scrim;
}

// The dimmer goes in first, so that the card lies over it. The card's height of 0 is only a start,
// which the content fit replaces.
PopupFrame AddPopupFrame(Element& parent) {
    auto& dimmer = parent.Add<Panel>(DimmerPanel);
    dimmer.SetHitTarget(true);

    auto& card = parent.AddAt<Panel>(Placement::At(Anchor::Center, {Canvas::Width - 4 * Margin, 0}), PopupPanel);
    card.SetLayout(StackLayout::Column(2 * Step, Insets::All(5 * Step)));
    card.SetContentFit({.height = true});
    // The card takes its own touches, so that a tap on it does not count as one on the dimmer
    // behind.
    card.SetHitTarget(true);
    return {dimmer, card};
}

Image& AddPopupIllustration(Element& card, Sprite illustration) {
    auto& image = card.Add<Image>(std::move(illustration));
    image.SetLayoutHints({.height = 360});
    return image;
}

Label& AddPopupTitle(Element& card, std::string text) {
    return card.Add<Label>(std::move(text), Centered(Sized(HeadingText, 64)));
}

Label& AddPopupText(Element& card, std::string text) {
    return card.Add<Label>(std::move(text), Centered(Colored(BodyText, Quiet)));
}

Button& AddPopupCloseButton(Element& card, std::string name) {
    // The empty style leaves the cross without a visible disc.
    const auto cross = AddIconButton(card, std::move(name), Icons::Close, Anchor::TopRight, {-Step, -Step}, {});
    cross.icon.SetColor(Quiet);
    // Otherwise the card's column would lay the cross out as one more row, away from its corner.
    cross.button.SetLayoutHints({.isIgnored = true});
    cross.button.SetKeys({Key::Escape});
    return cross.button;
}

Element& AddSpacer(Element& stack, float length) {
    return stack.AddAt(SpacerPlacement(length));
}

// The band's height follows from its padding and its row: 48 + 120 + 12 = 180 at first, and 100 +
// 120 + 12 = 232 under an inset of 90.
Header AddHeader(Element& parent, SafeAreaFitter& safeArea) {
    // Until the fitter has found the notch, the band is that of a screen without one.
    auto& band = parent.AddAt<HeaderSafeAreaFitter>(
        Placement::Top(0), StackLayout::Column(0, {Margin, Margin, HeaderSafeAreaFitter::MinOffset, Step}));
    band.SetContentFit({.height = true});
    band.Listen(safeArea.OnRectChange, [&band](const Element& fitted) { band.HandleSafeAreaRectUpdate(fitted); });
    auto& row = band.Add();
    row.SetLayoutHints({.height = TouchSize});
    return {band, row};
}

float BottomClearance(const Insets& safeArea) {
    // The larger of the two, not their sum: an inset of 34 gives 48, one of 60 gives 60.
    return std::max(safeArea.bottom, Margin);
}

Element& AddBottomSpacer(Element& column, SafeAreaFitter& safeArea) {
    // The length of 0 does not last: FollowSafeArea places the spacer at once with empty insets,
    // which makes it a margin long. Each later call sets the whole placement anew, so lengths do
    // not add up.
    auto& spacer = AddSpacer(column, 0);
    FollowSafeArea(spacer, safeArea,
                   [&spacer](const Insets& safe) { spacer.Place(SpacerPlacement(BottomClearance(safe))); });
    return spacer;
}

}  // namespace dogear::Styled
