/*
 * Ties together the gallery's preview card, filter bar and story grid. A chosen filter becomes a
 * set of story ids, and the list shows just those. Bookmark touches are written to the user data,
 * whose change notification then updates the card and, under the Bookmarks filter, the list. The
 * card shows the current story, which is looked up on the first frame; its handlers and
 * subscriptions rely on that lookup. Scrolling drives the card's stretch, the poster's parallax
 * and the header's change from clear to solid.
 */
#include "lobby/gallery/gallery_screen.h"

#include <algorithm>

#include "content/settings/settings.h"
#include "lobby/gallery/gallery_filter_controller.h"
#include "lobby/gallery/gallery_items_placeholder_controller.h"
#include "lobby/gallery/gallery_story_preview.h"
#include "lobby/lobby_controller.h"
#include "lobby/playable_chapter.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_utility.h"
#include "userdata/user_data_service.h"

namespace dogear {

namespace {

constexpr float ParallaxShare = 1.f / 3;

}  // namespace

// The card's height and the list's minimum height are taken from the freshly built tree, because
// scrolling and filtering overwrite both later and start from these values each time.
GalleryScreen::GalleryScreen(Element& parent, LobbyController& lobbyController, const LobbyServices& services)
    : LobbyTabScreen(parent),
      ui(Build(*this, services)),
      lobbyController(lobbyController),
      services(services),
      userData(services.userDataService.GetUserData()),
      initialPreviewPlaceholderHeight(ui.storyPreview.SizeDelta().y),
      initialListMinHeight(ui.storiesListPlaceholder.GetLayoutHints().minHeight) {
    ui.filterController.SelectionHandler = [this](GalleryFilterItem item) {
        FilterControllerDidSelectFilterItem(item);
    };
    ui.storiesListPlaceholder.SelectionHandler = [this](const auto& story) {
        ItemsPlaceholderControllerDidSelectStoryDetails(story);
    };
    Listen(ui.scrollView.OnValueChanged, [this](Vec2 position) { ScrollViewDidScroll(position); });

    auto& card = ui.storyPreview;
    Listen(card.DetailsButtonTouched, [this](const auto& story) { DisplayStoryDetails(story); });
    Listen(card.ContinueButtonTouched, [this](const auto& story) { StartGameplay(story); });
    Listen(card.BookmarkToggleValueChanged,
           [this](bool isOn, const auto& story) { BookmarkToggleValueChanged(isOn, story); });

    // No event has arrived yet, so both are called by hand: the placeholder is hidden under the
    // initial filter, and a zero position leaves the header clear.
    UpdateBookmarkPlaceholder();
    ScrollViewDidScroll({});
}

void GalleryScreen::OnFirstFrame() {
    currentStoryDetails = FindCurrentStory();
    if (!currentStoryDetails) return;
    // The story needs its progress record by now, as the result is dereferenced below. The list
    // adds missing records in its own first frame.
    currentStoryProgress = userData.GetStoryProgress(currentStoryDetails->Id());
    // Subscribing waits until both pointers are set, since the two handlers dereference them
    // without a check.
    subscriptions += currentStoryProgress->AddOnChange([this] { UpdateCurrentStoryPreview(); });
    subscriptions += userData.AddOnBookmarkChange([this](const std::string& storyId) { UpdateBookmark(storyId); });
    UpdateCurrentStoryPreview();
}

void GalleryScreen::TabBarRectDidUpdate(const Rect& tabBarRect) {
    RectOffsetExtensions::SetBottom(ui.scrollView, tabBarRect.height);
}

const StoryDetailsData* GalleryScreen::FindCurrentStory() const {
    const auto* progress = userData.GetCurrentStory();
    // A record may name a story that the catalogue does not have; the start story then takes its
    // place, as it does when there is no current story.
    const auto* story = progress ? services.galleryContentData.GetStoryDetails(progress->GetStoryId()) : nullptr;
    return story ? story : services.galleryContentData.GetStoryDetails(services.settings.build.StartStoryId);
}

void GalleryScreen::UpdateCurrentStoryPreview() {
    ui.storyPreview.Configure(*currentStoryDetails, PlayableChapter(*currentStoryDetails, *currentStoryProgress),
                              !currentStoryProgress->GetSceneId().empty());
    ui.storyPreview.SetBookmarked(userData.IsBookmark(currentStoryDetails->Id()));
}

// Pairs the given story with currentStoryProgress, so it must be the current one. The card that
// calls this is configured with no other.
void GalleryScreen::StartGameplay(const StoryDetailsData& storyDetails) {
    const PlayableChapter playable(storyDetails, *currentStoryProgress);
    if (lobbyController.IsStartingGameplay() || playable.IsStoryFinished()) return;
    // Too few keys start nothing and show nothing.
    if (playable.Unlock(services)) lobbyController.StartGameplay(storyDetails);
}

void GalleryScreen::DisplayStoryDetails(const StoryDetailsData& storyDetails) {
    lobbyController.DisplayStoryDetails(storyDetails, /*animated=*/true);
}

void GalleryScreen::ItemsPlaceholderControllerDidSelectStoryDetails(const StoryDetailsData& storyDetails) {
    if (storyDetails.Release() != ReleaseType::ComingSoon) DisplayStoryDetails(storyDetails);
}

void GalleryScreen::BookmarkToggleValueChanged(bool isOn, const StoryDetailsData& storyDetails) {
    userData.SetBookmark(storyDetails.Id(), isOn);
}

void GalleryScreen::UpdateBookmark(const std::string& storyId) {
    const bool isBookmarked = userData.IsBookmark(storyId);
    if (storyId == currentStoryDetails->Id()) ui.storyPreview.SetBookmarked(isBookmarked);
    // Bookmarks decide what the list shows under their own filter only. There, a story that loses
    // its bookmark disappears at once, and the placeholder appears if it was the last.
    if (ui.filterController.SelectedItem() != GalleryFilterItem::Bookmarks) return;
    ui.storiesListPlaceholder.SetStoryActive(storyId, isBookmarked);
    UpdateBookmarkPlaceholder();
}

// Asks the user data rather than the grid, so the answer is right even before the list has built
// its items.
void GalleryScreen::UpdateBookmarkPlaceholder() {
    ui.bookmarkPlaceholderLabel.SetActive(ui.filterController.SelectedItem() == GalleryFilterItem::Bookmarks &&
                                          StoryIdsForFilter(GalleryFilterItem::Bookmarks).empty());
}

void GalleryScreen::FilterControllerDidSelectFilterItem(GalleryFilterItem item) {
    // Has to come before the list changes, because it measures the content and the list at their
    // present sizes.
    KeepRoomToStayScrolled();
    ui.storiesListPlaceholder.DisplayStories(StoryIdsForFilter(item));
    UpdateBookmarkPlaceholder();
}

void GalleryScreen::KeepRoomToStayScrolled() {
    // A shorter list would let the content spring back, and the filters would leave the finger that chose one.
    Element& list = ui.storiesListPlaceholder;
    const Element& content = ui.scrollView.Content();
    const float aboveList = content.Size().y - list.Size().y;
    // Say the content is 5000 high and the list 3400, which leaves 1600 above it. Scrolled by 1200
    // in a view of 2000, the list needs 1200 + 2000 - 1600 = 1600. The content then stays at least
    // 3200 high, just enough for that scroll position.
    const float needed = content.AnchoredPosition().y + ui.scrollView.Size().y - aboveList;
    LayoutHints hints = list.GetLayoutHints();
    hints.minHeight = std::max(initialListMinHeight, needed);
    list.SetLayoutHints(hints);
}

std::set<std::string_view> GalleryScreen::StoryIdsForFilter(GalleryFilterItem filter) const {
    const auto passes = [&](const StoryDetailsData& story) {
        if (filter == GalleryFilterItem::All) return true;
        if (filter == GalleryFilterItem::Bookmarks) return userData.IsBookmark(story.Id());
        const auto wanted = GalleryFilterItemExtensions::GetStoryTag(filter);
        // A filter without a tag leaves wanted empty, which equals no story's tag, so nothing
        // passes.
        return std::ranges::any_of(story.Tags(), [wanted](StoryTag tag) { return tag == wanted; });
    };
    // The set holds views of the ids, not copies, so it depends on the catalogue's strings staying
    // alive.
    std::set<std::string_view> ids;
    for (const auto& story : services.galleryContentData.StoryDetailsList()) {
        if (passes(story)) ids.insert(story.Id());
    }
    return ids;
}

void GalleryScreen::ScrollViewDidScroll(Vec2 position) {
    const float pulled = std::max(-position.y, 0.f);
    const float scrolled = std::max(position.y, 0.f);
    // A pull of 80 on a card of 1496 starts it 80 higher and makes it 1576 tall. Its lower edge
    // stays at 1496 in the content, and the stretch fills the gap at the top.
    ui.storyPreview.Place(Placement::Top(initialPreviewPlaceholderHeight + pulled, {.top = -pulled}));
    // The poster sinks by a third of the scroll and so leaves more slowly than its card: after 300
    // it has moved up by only 200.
    ui.storyPreview.SinkPoster(scrolled * ParallaxShare);

    // The header turns from clear to solid while only the poster goes under it, and its scrim and soft edge go,
    // which would let the words below them show: by the time the card's first words come up to the scrim's edge,
    // nothing of the header is see-through.
    const float rise = ui.storyPreview.WordsTop() - ui.headerScrim.Size().y;
    // With the words at 1100 and a scrim of 300, rise is 800: scrolling by 200 gives 0.25, and 800
    // or more gives 1. If rise is not positive, the division is avoided and the cover turns solid
    // with the first scroll.
    const float cover = scrolled <= 0 ? 0 : rise > 0 ? std::min(scrolled / rise, 1.f) : 1;
    // Comparing with exactly 1 works because std::min returns the 1 itself once the scroll reaches
    // rise. Until then touches pass through the cover.
    ui.headerCover.SetGroup({.opacity = cover, .blocksHits = cover == 1});
    ui.headerCoverEdge.SetActive(cover < 1);
    ui.headerScrim.SetOpacity(1 - cover);
}

}  // namespace dogear
