#include <algorithm>

#include "lobby/gallery/gallery_filter_controller.h"
#include "lobby/gallery/gallery_items_placeholder_controller.h"
#include "lobby/gallery/gallery_screen.h"
#include "lobby/gallery/gallery_story_preview.h"
#include "lobby/lobby_look.h"
#include "platform/ui/canvas.h"
#include "widgets/fitters.h"
#include "widgets/icons.h"

namespace dogear {

using namespace LobbyLook;
using namespace Styled;
using namespace Theme;

namespace {

constexpr float PosterAspect = 3.f / 4;
constexpr float CaptionHeight = 11 * Step;

Element& AddBookmarkPlaceholder(Element& parent) {
    auto& message = parent.AddAt(Placement::Top(0, {2 * Margin, 2 * Margin, Margin, 0}));
    message.SetLayout(StackLayout::Column(Step));
    message.SetLayoutHints({.isIgnored = true});
    message.Add<Image>(Icons::Heart, ImageStyle{.tint = Rose}).SetLayoutHints({.height = 8 * Step});
    message.Add<Label>("Nothing liked yet", Centered(HeadingText));
    message.Add<Label>("Tap the heart on a story to keep it here.", Centered(Colored(BodyText, Quiet)));
    return message;
}

}  // namespace

GalleryScreen::Tree GalleryScreen::Build(Element& root, const LobbyServices& services) {
    const float screenHeight = root.GetCanvas().Size().y;
    const float cardHeight = std::clamp(0.68f * screenHeight, 1260.f, 1560.f);

    auto& scrollView = root.Add<ScrollView>(Axis::Vertical);
    auto& column = scrollView.Content();
    column.SetLayout(StackLayout::Column());
    auto& card = AddSpacer(column, cardHeight).AddAt<GalleryStoryPreview>(Placement::Top(cardHeight));
    auto& filters = column.Add<GalleryFilterController>();
    auto& list = column.Add<GalleryItemsPlaceholderController>(services.galleryContentData, services.userDataService);
    // Room for a short list to be scrolled to, so that the filters stay under the finger that chose one.
    list.SetLayoutHints({.minHeight = screenHeight / 2});

    AddHeaderScrim(root);
    return {scrollView, card, filters, list, AddBookmarkPlaceholder(list), AddHeaderCover(root)};
}

GalleryStoryPreview::Tree GalleryStoryPreview::Build(Element& root) {
    auto& poster = AddPoster(root, Placement::Fill());

    auto& column = root.AddAt(Placement::Bottom(0, {Margin, Margin, 0, 3 * Step}));
    column.SetLayout(StackLayout::Column());
    column.SetContentFit({.height = true});
    auto& titleIcon = AddTitleIcon(column);
    auto& tags = column.Add<Label>("", Centered(Colored(Sized(CaptionText, 36), Paper)));
    AddSpacer(column, 3 * Step);

    auto& row = AddActionRow(column);
    auto& details = AddRoundButton(row, "detailsButton", Icons::Info);
    const auto play = Widen(AddMainButton(row, "playNormalButton", {}));
    auto& unlock = Widen(AddPremiumButton(row, "playCurrencyButton", "Unlock chapter")).button;
    auto& bookmark = AddBookmarkToggle(row, "bookmarkToggle");
    return {poster, titleIcon, tags, details, play.button, play.label, unlock, AddKeyPrice(unlock), bookmark};
}

GalleryFilterController::Tree GalleryFilterController::Build(Element& root) {
    constexpr PanelStyle Highlight{.color = Selected, .radius = PillRadius};

    root.SetLayoutHints({.height = TouchSize + 2 * Step});
    auto& content = root.AddAt<DelegatedSizeFitter>(Placement::Fill(Insets::Symmetric(Margin, Step)));
    content.SetLayout(StackLayout::Row());
    auto& highlighter = content.AddAt(Placement::At(Anchor::Center, {}));
    highlighter.SetLayoutHints({.isIgnored = true});
    highlighter.AddAt<Panel>(Placement::Fill(Insets::Symmetric(0, 1.5f * Step)), Highlight);
    return {content, highlighter};
}

GalleryFilterToggleSwitch::Tree GalleryFilterToggleSwitch::Build(Element& root) {
    root.SetLayout(StackLayout::Row(0, Insets::Symmetric(3.5f * Step, 0)));
    root.SetLayoutHints({.height = TouchSize});
    return {root.Add<Label>("", Sized(ControlText, 38)), Quiet, Paper};
}

GalleryItemsPlaceholderController::Tree GalleryItemsPlaceholderController::Build(Element& root) {
    constexpr float Gap = 3 * Step;
    constexpr float CellWidth = (Canvas::Width - 2 * Margin - Gap) / 2;

    root.SetLayout(StackLayout::Column());
    const GridLayout grid{.columns = 2, .spacing = {Gap, Step}, .padding = {Margin, Margin, Step, Step}};
    return {root.Add<GridCellFitter>(grid, CellWidth / (CellWidth / PosterAspect + CaptionHeight))};
}

StoryDetailsGalleryListItem::Tree StoryDetailsGalleryListItem::Build(Element& root) {
    auto& button = root.Add<Button>("actionButton");
    auto& frame = button.AddAt<Panel>(Placement::Fill({.bottom = CaptionHeight}), CardPanel);
    auto& poster = frame.Add<Image>(Sprite{}, ImageStyle{.fit = ImageFit::Cover, .radius = Radius});
    frame.Add<Panel>(PanelStyle{.radius = Radius, .borderColor = Hairline, .borderWidth = 2});

    auto& comingSoon = frame.Add<Panel>(PanelStyle{.color = Ink.WithAlpha(0.35f), .radius = Radius});
    PanelStyle badgeStyle = GlassPanel;
    badgeStyle.radius = 2 * Step;
    auto& badge = comingSoon.AddAt<Panel>(Placement::At(Anchor::Bottom, {240, 132}, {0, 3 * Step}), badgeStyle);
    badge.Add<Label>("Coming\nSoon", Centered(Colored(Sized(HeadingText, 42), Gold)));

    auto& progress = AddProgressBar(frame);
    progress.Place(Placement::Bottom(Step, Insets::All(3 * Step)));
    auto& title = button.AddAt<Label>(Placement::Bottom(CaptionHeight - 3 * Step, {6, 6, 0, 1.5f * Step}), "",
                                      Shrinking(Sized(HeadingText, 40)));
    return {button, poster, title, comingSoon, progress};
}

}  // namespace dogear
