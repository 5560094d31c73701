/*
 * Builds the element trees of the gallery: the screen with its header, the preview card, the
 * filter bar and its toggles, the grid and its items. Each Build adds elements under the root it
 * is given and returns references to those that its class fills, moves or switches later. No story
 * is known at this point, so posters and titles start empty. The order of adding counts, both for
 * places in a row or column and for what lies on top.
 */
#include <algorithm>

#include "content/words.h"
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
using namespace Theme;

namespace {

constexpr float PosterAspect = 3.f / 4;

Element& AddBookmarkPlaceholder(Element& parent) {
    auto& message = parent.AddAt(Placement::Top(0, {2 * Margin, 2 * Margin, Margin, 0}));
    message.SetLayout(StackLayout::Column(Step));
    // Keeps the message out of the list's column, so that showing it does not push the grid down.
    message.SetLayoutHints({.isIgnored = true});
    message.Add<Image>(Icons::Heart, ImageStyle{.tint = Rose}).SetLayoutHints({.height = 8 * Step});
    message.Add<Label>(Words::NothingLikedYet, Centered(HeadingText));
    message.Add<Label>(Words::HowToLike, Centered(Colored(BodyText, Quiet)));
    return message;
}

}  // namespace

GalleryScreen::Tree GalleryScreen::Build(Element& root, const LobbyServices& services) {
    const float screenHeight = root.GetCanvas().Size().y;
    // The card takes 68% of the screen's height within fixed limits: 2200 gives 1496, while 1920
    // would give about 1306 and is raised to 1380.
    const float cardHeight = std::clamp(0.68f * screenHeight, 1380.f, 1620.f);

    auto& safeArea = root.Add<SafeAreaFitter>();
    auto& scrollView = root.Add<ScrollView>(Axis::Vertical);
    auto& column = scrollView.Content();
    column.SetLayout(StackLayout::Column());
    // The spacer holds the card's room in the column, and the card is placed inside it on its own.
    // The screen can thus stretch the card during a pull without moving the filters and the list
    // below.
    auto& card = Styled::AddSpacer(column, cardHeight).AddAt<GalleryStoryPreview>(Placement::Top(cardHeight));
    auto& filters = column.Add<GalleryFilterController>();
    auto& list = column.Add<GalleryItemsPlaceholderController>(services.galleryContentData, services.userDataService);
    // Room for a short list to be scrolled to. The screen adds more where the list is shortened by a filter.
    list.SetLayoutHints({.minHeight = 0.4f * screenHeight});

    // The header is added to the root, not to the scrolled column, so it stays in place while the
    // content passes under it.
    const auto header = Styled::AddHeader(root, safeArea);
    auto& scrim = AddHeaderScrim(header);
    const auto cover = AddHeaderCover(header);
    return {.scrollView = scrollView,
            .storyPreview = card,
            .filterController = filters,
            .storiesListPlaceholder = list,
            .bookmarkPlaceholderLabel = AddBookmarkPlaceholder(list),
            .headerScrim = scrim,
            .headerCover = cover.cover,
            .headerCoverEdge = cover.edge};
}

GalleryStoryPreview::Tree GalleryStoryPreview::Build(Element& root) {
    auto& poster = AddPoster(root, Placement::Fill({.bottom = 13 * Step}));

    // Placed with height 0, the column takes its real height from its contents through the content
    // fit below.
    auto& column = root.AddAt(Placement::Bottom(0, {Margin, Margin, 0, 3 * Step}));
    column.SetLayout(StackLayout::Column());
    column.SetContentFit({.height = true});
    auto& titleIcon = AddTitleIcon(column);
    auto& tags = column.Add<Label>("", Centered(Colored(Sized(CaptionText, 36), Paper)));
    Styled::AddSpacer(column, 3 * Step);

    // The row is filled in the order of adding: details, play, unlock, completed, and last the
    // bookmark toggle, which is only added while the returned tree is being put together.
    auto& row = AddActionRow(column);
    auto& details = AddRoundButton(row, "detailsButton", Icons::Info);
    const auto play = Styled::Widen(Styled::AddMainButton(row, "playNormalButton", {}));
    const auto unlock = Styled::Widen(Styled::AddPremiumButton(row, "playCurrencyButton", {}));
    const auto completed = AddLockedButton(row, "completedButton");
    completed.icon.SetSprite(Icons::Check);
    completed.label.SetText(Words::Completed);
    return {.previewImage = poster,
            .iconImage = titleIcon,
            .tagsLabel = tags,
            .detailsButton = details,
            .playNormalButton = play.button,
            .playNormalLabel = play.label,
            .playCurrencyButton = unlock.button,
            .playCurrencyLabel = unlock.label,
            .priceLabel = AddKeyPrice(unlock.button),
            .completedButton = completed.button,
            .bookmarkToggle = AddBookmarkToggle(row, "bookmarkToggle")};
}

GalleryFilterController::Tree GalleryFilterController::Build(Element& root) {
    constexpr PanelStyle Highlight{.color = Selected, .radius = PillRadius};

    root.SetLayoutHints({.height = TouchSize + 2 * Step});
    auto& content = root.AddAt<DelegatedSizeFitter>(Placement::Fill(Insets::Symmetric(Margin, Step)));
    content.SetLayout(StackLayout::Row(0, {}, Anchor::Left));
    // A child of the same element as the buttons, so MoveHighlighter can use a button's local
    // position as it is. It is ignored by the row's layout, which would otherwise give it a place
    // among the buttons, and it is added ahead of them, so it lies behind their words.
    auto& highlighter = content.AddAt(Placement::At(Anchor::Center, {}));
    highlighter.SetLayoutHints({.isIgnored = true});
    // The visible pill is a child, inset by 1.5 steps above and below. The outer element can
    // therefore take a button's full size while the pill stays slimmer.
    highlighter.AddAt<Panel>(Placement::Fill(Insets::Symmetric(0, 1.5f * Step)), Highlight);
    return {.contentSizeFitter = content, .filterHighlighter = highlighter};
}

GalleryFilterToggleSwitch::Tree GalleryFilterToggleSwitch::Build(Element& root) {
    root.SetLayout(StackLayout::Row(0, Insets::Symmetric(3 * Step, 0)));
    root.SetLayoutHints({.height = TouchSize});
    return {.textLabel = root.Add<Label>("", Sized(ControlText, 38)), .normalColor = Quiet, .selectedColor = Paper};
}

GalleryItemsPlaceholderController::Tree GalleryItemsPlaceholderController::Build(Element& root) {
    // No cell size is given; the fitter has the two columns, the gaps, the padding and the aspect
    // to work from.
    constexpr GridLayout Grid{.columns = 2, .spacing = {3 * Step, 3 * Step}, .padding = {Margin, Margin, Step, Margin}};
    root.SetLayout(StackLayout::Column());
    return {.grid = root.Add<GridCellFitter>(Grid, PosterAspect)};
}

StoryDetailsGalleryListItem::Tree StoryDetailsGalleryListItem::Build(Element& root) {
    auto& button = root.Add<Button>("actionButton", CardPanel);
    auto& poster = button.Add<Image>(Sprite{}, ImageStyle{.fit = ImageFit::Cover, .radius = Radius});
    // Both ends use the Card color and differ only in alpha, so the poster fades into the card
    // without a shift in hue behind the title.
    button.AddAt<Panel>(Placement::Bottom(27 * Step),
                        PanelStyle{.color = Card.WithAlpha(0), .endColor = Card, .radius = Radius});
    // The border is a panel of its own, added after the poster and the fade so that neither covers
    // it.
    button.Add<Panel>(PanelStyle{.radius = Radius, .borderColor = Hairline, .borderWidth = 2});

    auto& title = button.AddAt<Label>(Placement::Bottom(9 * Step, {3 * Step, 3 * Step, 0, 5 * Step}), "",
                                      Centered(Shrinking(Sized(HeadingText, 44))));
    auto& progress = Styled::AddProgressBar(button);
    progress.Place(Placement::Bottom(Step, {Margin, Margin, 0, 3 * Step}));

    auto& comingSoon = button.AddAt<Panel>(Placement::At(Anchor::TopLeft, {15 * Step, 9 * Step}, {2 * Step, -2 * Step}),
                                           PanelStyle{.color = GlassPanel.color, .radius = 1.5f * Step});
    auto& comingSoonLabel =
        comingSoon.Add<Label>(Words::ComingSoonOnAPoster, Centered(Colored(Sized(HeadingText, 36), Gold)));

    return {.actionButton = button,
            .posterImage = poster,
            .titleLabel = title,
            .comingSoonLabel = comingSoonLabel,
            .comingSoonObject = comingSoon,
            .progressSlider = progress};
}

}  // namespace dogear
