/*
 * Builds the story details screen, its chapter cards and its release icon. The screen is a ground
 * panel, then a column of art, heading, chapter pager and action row, and last the header with the
 * close button. Elements stack in the order in which they are added, so moving a call also moves
 * what it makes. Each Build returns references to the parts that are filled later, and labels that
 * depend on the story start blank.
 */
#include "content/words.h"
#include "lobby/details/chapter_info_item.h"
#include "lobby/details/release_icon_controller.h"
#include "lobby/details/scroll_rect_paging.h"
#include "lobby/details/story_details_screen.h"
#include "lobby/lobby_look.h"
#include "widgets/icons.h"

namespace dogear {

using namespace LobbyLook;
using namespace Theme;

namespace {

// Both the pager and each card in it take this height, so they have to change together.
constexpr float CardHeight = 31 * Step;
/// The neighbouring cards show in this much of each side.
constexpr float CardInset = 6 * Step;

// Pads only the left and right. Children follow each other without a gap unless they bring their
// own height or padding.
Element& AddSection(Element& column, float sides) {
    auto& section = column.Add();
    section.SetLayout(StackLayout::Column(0, Insets::Symmetric(sides, 0)));
    return section;
}

// AddHeading fills this by position. The first two members have the same type, so swapping them
// would still compile and would put the title's text where the tags belong.
struct Heading {
    Label& titleLabel;
    Label& tagLabel;
    ReleaseIconController& release;
    Slider& progressSlider;
};

// Indented by CardInset, as the pager's content is, so that the heading lines up with the first
// card.
Heading AddHeading(Element& column) {
    auto& section = AddSection(column, CardInset);
    auto& title = section.Add<Label>("", Aligned(Shrinking(Sized(HeadingText, 46)), Anchor::BottomLeft));
    title.SetLayoutHints({.height = 6 * Step});

    auto& row = section.Add();
    row.SetLayout(StackLayout::Row(2 * Step, {.bottom = 2 * Step}));
    auto& tags = row.Add<Label>("", CaptionText);
    // Takes the width that is left over, which pushes the release icon to the far end of the row.
    tags.SetLayoutHints({.flex = 1});
    return {title, tags, row.Add<ReleaseIconController>(), Styled::AddProgressBar(section)};
}

}  // namespace

StoryDetailsScreen::Tree StoryDetailsScreen::Build(Element& root) {
    // Being a hit target, the ground takes the touches that miss the controls, instead of letting
    // them through to what lies behind the screen.
    root.Add<Panel>(GroundPanel).SetHitTarget(true);
    auto& safeArea = root.Add<SafeAreaFitter>();

    auto& column = root.Add();
    column.SetLayout(StackLayout::Column(3 * Step));
    auto& art = column.Add();
    // The art takes the height that the heading, the pager and the foot leave over, so on a short
    // display it is the art that gives way.
    art.SetLayoutHints({.flex = 1});
    // The negative inset lets the poster reach 5 steps below its frame: over the column's spacing
    // of 3 and 2 more into the heading.
    auto& poster = AddPoster(art, Placement::Fill({.bottom = -5 * Step}));
    auto& titleIcon = AddTitleIcon(art);

    const auto heading = AddHeading(column);
    // Its side padding and spacing make the pages: how much of the neighbouring cards shows.
    const auto chaptersLayoutGroup = StackLayout::Row(2 * Step, Insets::Symmetric(CardInset, 0), Anchor::Left);
    auto& pager = column.Add<ScrollRectPaging>(chaptersLayoutGroup);
    pager.SetLayoutHints({.height = CardHeight});

    auto& foot = AddSection(column, Margin);
    auto& row = AddActionRow(foot);
    auto& restart = AddRoundButton(row, "restartButton", Icons::Restart);
    // The three forms of the play button are all created here, each with its own label; nothing in
    // this method hides any of them.
    const auto play = Styled::Widen(Styled::AddMainButton(row, "playButtonNormal", {}));
    const auto unlock = Styled::Widen(Styled::AddPremiumButton(row, "playButtonPrice", {}));
    const auto locked = AddLockedButton(row, "playButtonLocked");
    auto& bookmark = AddBookmarkToggle(row, "bookmarkToggle");
    Styled::AddBottomSpacer(foot, safeArea);

    const auto header = Styled::AddHeader(root, safeArea);
    AddHeaderScrim(header);
    // The offset is the difference between the two margins: in a row that is indented by Margin,
    // the button ends up at IconButtonMargin.
    const auto close = Styled::AddIconButton(header.row, "closeButton", Icons::Back, Anchor::TopLeft,
                                             {Styled::IconButtonMargin - Margin, 0});
    // One entry does more than pass on a reference: AddKeyPrice adds the price to the unlock
    // button while the list is evaluated.
    return {.previewImage = poster,
            .previewIconImage = titleIcon,
            .titleLabel = heading.titleLabel,
            .tagLabel = heading.tagLabel,
            .releaseIconController = heading.release,
            .progressSlider = heading.progressSlider,
            .chaptersPaging = pager,
            .chaptersContentRect = pager.Content(),
            .closeButton = close.button,
            .restartButton = restart,
            .playButtonNormal = play.button,
            .playButtonNormalTitleLabel = play.label,
            .playButtonPrice = unlock.button,
            .playButtonPriceTitleLabel = unlock.label,
            .playButtonPriceLabel = AddKeyPrice(unlock.button),
            .playButtonLocked = locked.button,
            .playButtonLockedIcon = locked.icon,
            .playButtonLockedTitleLabel = locked.label,
            .bookmarkToggle = bookmark};
}

// The card's size is fixed, so long texts have to shrink. Of its 31 steps, the padding takes 6,
// the two gaps 1 and the title 7, which leaves 17 for the info line and the description.
ChapterInfoItem::Tree ChapterInfoItem::Build(Panel& root, float width) {
    root.SetStyle(CardPanel);
    root.SetLayout(StackLayout::Column(Step / 2, Insets::Symmetric(Margin, 3 * Step)));
    root.SetLayoutHints({.width = width, .height = CardHeight});

    auto& info = root.Add<Label>("", OverlineText);
    auto& title = root.Add<Label>("", Aligned(Shrinking(Sized(HeadingText, 60)), Anchor::Left));
    title.SetLayoutHints({.height = 7 * Step});
    auto& description = root.Add<Label>("", Shrinking(Colored(Sized(StoryText, 40), Paper.WithAlpha(0.85f))));
    description.SetLayoutHints({.flex = 1});
    return {.infoLabel = info, .titleLabel = title, .descriptionLabel = description};
}

// The type icon starts without a picture. The tree carries the two sprites that it can be given,
// so the controller can pick one without looking them up.
ReleaseIconController::Tree ReleaseIconController::Build(Element& root) {
    root.SetLayout(StackLayout::Row(Step));
    return {.typeIcon = Styled::AddIcon(root, {}, 42, Quiet),
            .titleLabel = root.Add<Label>("", CaptionText),
            .finished = Icons::Released,
            .inProgress = Icons::Weekly};
}

}  // namespace dogear
