/*
 * Supplies the building blocks from which the lobby's screens are put together: header
 * backgrounds, a scrolling page, the poster with its fades, and the controls beneath it. Each
 * function adds its elements to the parent it is given and returns references to what the caller
 * still has to fill, move or listen to.
 */
#include "lobby/lobby_look.h"

#include <utility>

#include "widgets/icons.h"

namespace dogear::LobbyLook {

using namespace Theme;

namespace {

constexpr Placement RoundControl = Placement::At(Anchor::Center, {ButtonHeight, ButtonHeight});

/// Draws `element` under the header's row, and over what was put under it before.
Element& UnderRow(const Styled::Header& header, Element& element) {
    // Left out of the layout, the element takes no room beside the row's contents.
    element.SetLayoutHints({.isIgnored = true});
    // Taking the row's index pushes the row up by one. With the row at 0, a first element gets 0
    // and the row 1; a second gets 1 and the row 2, so it lies over the first.
    element.SetSiblingIndex(header.row.SiblingIndex());
    return element;
}

}  // namespace

Element& AddHeaderScrim(const Styled::Header& header) {
    auto& scrim =
        Styled::AddScrim(header.band, Placement::Fill({.bottom = -2 * Margin}), Ink.WithAlpha(0.6f), Ink.WithAlpha(0));
    scrim.SetName("headerScrim");
    return UnderRow(header, scrim);
}

HeaderCover AddHeaderCover(const Styled::Header& header) {
    constexpr float Fade = 2 * Step;
    auto& cover = header.band.Add<Panel>(GroundPanel);
    cover.SetName("headerCover");
    // The cover takes touches itself, so items scrolled beneath it can't be pressed through it.
    cover.SetHitTarget(true);
    // Hangs below the cover by its full height, and moves and hides with it as its child.
    auto& edge = Styled::AddScrim(cover, Placement::Bottom(Fade, {.bottom = -Fade}), Ink, Ink.WithAlpha(0));
    return {UnderRow(header, cover), edge};
}

Element& AddPage(Element& root, std::string title, std::string subtitle) {
    auto& safeArea = root.Add<SafeAreaFitter>();
    auto& scrollView = root.Add<ScrollView>(Axis::Vertical);
    auto& page = scrollView.Content();
    // The column has no spacing of its own; the spacers set each gap separately.
    page.SetLayout(StackLayout::Column(0, Insets::Symmetric(Margin, 0)));
    // The page starts below a band like the header that stands over it, and scrolls up under that.
    Styled::AddHeader(page, safeArea);
    Styled::AddSpacer(page, 3 * Step);
    page.Add<Label>(std::move(title), Sized(TitleText, 88));
    Styled::AddSpacer(page, Step);
    page.Add<Label>(std::move(subtitle), Colored(BodyText, Quiet));
    // Added to the root after the scroll view, this header stays in place over the page while the
    // page's own one scrolls away.
    auto& edge = AddHeaderCover(Styled::AddHeader(root, safeArea)).edge;
    // The page's words start just below it.
    edge.Listen(scrollView.OnValueChanged, [&edge](Vec2 position) { edge.SetActive(position.y <= 0); });

    // A column of its own gives the caller's items even gaps without affecting those around the
    // title.
    auto& column = page.Add();
    column.SetLayout(StackLayout::Column(2 * Step, {.top = Margin}));
    return column;
}

Image& AddPoster(Element& parent, const Placement& where) {
    // The window clips and the poster moves inside it. The scrims are the poster's siblings, so
    // they stay put when it is shifted.
    auto& window = parent.AddAt(where);
    window.SetClipsChildren(true);
    auto& poster = window.Add<Image>(Sprite{}, ImageStyle{.fit = ImageFit::Cover});
    // The two scrims meet at 24 steps above the foot, both at 0.8 there, so no seam shows. The
    // upper one starts from nothing at 21 + 24 = 45 steps.
    Styled::AddScrim(window, Placement::Bottom(21 * Step, {.bottom = 24 * Step}), Ink.WithAlpha(0),
                     Ink.WithAlpha(0.8f));
    Styled::AddScrim(window, Placement::Bottom(24 * Step), Ink.WithAlpha(0.8f), Ink);
    return poster;
}

Image& AddTitleIcon(Element& parent) {
    constexpr float Height = 24 * Step;
    auto& image = parent.AddAt<Image>(Placement::Bottom(Height, Insets::Symmetric(Margin, 0)));
    // Placement and layout hint share one constant, so the two heights can't drift apart.
    image.SetLayoutHints({.height = Height});
    return image;
}

Element& AddActionRow(Element& column) {
    auto& row = column.Add();
    row.SetLayout(StackLayout::Row(2 * Step));
    return row;
}

Button& AddRoundButton(Element& row, std::string name, Sprite icon) {
    auto& button = row.AddAt<Button>(RoundControl, std::move(name), SecondaryButtonPanel);
    Styled::AddIcon(button, std::move(icon), IconSize, Paper);
    return button;
}

Toggle& AddBookmarkToggle(Element& row, std::string name) {
    auto& toggle = row.AddAt<Toggle>(RoundControl, std::move(name), nullptr, SecondaryButtonPanel);
    auto& heart = Styled::AddIcon(toggle, Icons::Heart, IconSize, Paper);
    // The heart follows the toggle's value rather than the touch, changing shape and colour
    // together.
    heart.Listen(toggle.OnValueChanged, [&heart](bool isOn) {
        heart.SetSprite(isOn ? Icons::HeartFilled : Icons::Heart);
        heart.SetColor(isOn ? Rose : Paper);
    });
    return toggle;
}

// Switches both the behaviour and the look, and can be called again to turn an outlined button
// back into a main one.
void SetPlayButtonAvailable(Button& button, bool isAvailable) {
    constexpr PanelStyle Outline{.radius = PillRadius, .borderColor = Raised, .borderWidth = 3};
    button.SetEnabled(isAvailable);
    button.SetStyle(isAvailable ? MainButtonPanel : Outline);
}

LockedButton AddLockedButton(Element& row, std::string name) {
    const auto [button, label] = Styled::Widen(Styled::AddSecondaryButton(row, std::move(name), {}));
    // Comes after the button is made, to replace its secondary style with the outline.
    SetPlayButtonAvailable(button, false);
    label.SetColor(Quiet);
    auto& icon = Styled::AddIcon(button, {}, 48, Quiet);
    // The icon was added after the label; index 0 brings it in front of the words.
    icon.SetSiblingIndex(0);
    return {button, icon, label};
}

Label& AddKeyPrice(Button& button) {
    // Only the amount's label is returned, since the key beside it does not change.
    return Styled::AddPriceRow(button, Icons::Key, Sized(ControlText, 38), {.color = Ink, .radius = PillRadius}).label;
}

}  // namespace dogear::LobbyLook
