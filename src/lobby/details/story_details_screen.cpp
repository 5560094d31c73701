/*
 * Fills the screen from one story and its progress record, and keeps the play button in step with
 * the chapter page in view. Configuring stores both pointers, builds the cards and then sets the
 * page, whose change event picks the button to show. The touch handlers and the restart callbacks
 * read the same two pointers, so a story has to be configured before they run. What depends on
 * progress is worked out anew from the record, and UpdateProgress carries a reset to the page, the
 * slider and the buttons.
 */
#include "lobby/details/story_details_screen.h"

#include <algorithm>

#include "content/words.h"
#include "economy/shop_service.h"
#include "lobby/details/chapter_info_item.h"
#include "lobby/details/release_icon_controller.h"
#include "lobby/details/scroll_rect_paging.h"
#include "lobby/lobby_controller.h"
#include "lobby/lobby_look.h"
#include "lobby/playable_chapter.h"
#include "services/analytics/analytics_service.h"
#include "userdata/user_data_service.h"
#include "widgets/icons.h"

namespace dogear {

StoryDetailsScreen::StoryDetailsScreen(Element& parent, LobbyController& lobbyController, const LobbyServices& services)
    : Element(parent), ui(Build(*this)), lobbyController(lobbyController), services(services) {
    Listen(ui.closeButton.OnClick, [this] { CloseButtonTouched(); });
    ui.closeButton.SetKeys({Key::Escape});
    Listen(ui.restartButton.OnClick, [this] { RestartButtonTouched(); });
    Listen(ui.bookmarkToggle.OnValueChanged, [this](bool isOn) { BookmarkToggleValueChanged(isOn); });
    ui.playButtonPriceTitleLabel.SetText(Words::UnlockChapter);
    Listen(ui.playButtonNormal.OnClick, [this] { PlayButtonTouched(); });
    Listen(ui.playButtonPrice.OnClick, [this] { UnlockChapterButtonTouched(); });
    Listen(ui.chaptersPaging.onPageChanged, [this](int page) { ScrollRectDidChangePage(page); });
}

// The story is kept by address, so it must outlive its stay on this screen. Both pointers are set
// ahead of the controls, whose handlers dereference them.
void StoryDetailsScreen::ConfigureWithStoryDetails(const StoryDetailsData& story) {
    auto& userData = services.userDataService.GetUserData();
    storyDetails = &story;
    progress = userData.GetStoryProgress(story.Id());

    ui.previewImage.SetSprite(story.PosterLarge());
    ui.previewIconImage.SetSprite(story.TitleIcon());
    ui.titleLabel.SetText(story.Title());
    ui.tagLabel.SetText(story.TagsString());
    ui.releaseIconController.ConfigureWithReleaseType(story.Release());
    ui.bookmarkToggle.SetIsOn(userData.IsBookmark(story.Id()));
    DisplayChapterData(story.Chapters());
    UpdateProgress();
}

PlayableChapter StoryDetailsScreen::Playable() const {
    return {*storyDetails, *progress};
}

int StoryDetailsScreen::PlayableChapterIndex() const {
    return Playable().Index();
}

void StoryDetailsScreen::DisplayChapterData(const std::vector<StoryDetailsChapterData>& chapters) {
    // The paging counts the cards in the row, so those of the previous story have to go before new
    // ones are added.
    for (ChapterInfoItem* card : displayedChapterItems) card->Destroy();
    displayedChapterItems.clear();

    const int count = static_cast<int>(chapters.size());
    for (int index = 0; index < count; ++index) {
        auto& card = ui.chaptersContentRect.Add<ChapterInfoItem>(ui.chaptersPaging.CardWidth());
        card.Configure(chapters[index], index, count);
        displayedChapterItems.push_back(&card);
    }
    // Has to follow the last card, because the last page is the number of cards less one: 12 cards
    // give pages 0 to 11.
    ui.chaptersPaging.PrepareLayout();
}

void StoryDetailsScreen::UpdateProgress() {
    // SetPage raises onPageChanged even for the page already in view. That is what refreshes the
    // play button after a restart, or for another story whose playable chapter has the same index.
    ui.chaptersPaging.SetPage(PlayableChapterIndex());
    ui.progressSlider.SetValue(Playable().Progress());
    ui.restartButton.SetInteractable(!IsAtStoryStart(*storyDetails, *progress));
}

// With the playable chapter at index 3, chapters 0 to 2 are Completed and those from 4 on are
// Locked. Chapter 3 itself is Unlock or Continue, depending on the price, unless the story is
// finished: that is tested first and makes it Completed.
StoryDetailsScreen::PlayButtonState StoryDetailsScreen::StateForChapter(int chapterIndex) const {
    const auto playable = Playable();
    if (chapterIndex < playable.Index() || (chapterIndex == playable.Index() && playable.IsStoryFinished())) {
        return PlayButtonState::Completed;
    }
    if (chapterIndex > playable.Index()) return PlayButtonState::Locked;
    return playable.IsPriceDue() ? PlayButtonState::Unlock : PlayButtonState::Continue;
}

// One of the three buttons is active in each state, as Completed and Locked share one and differ
// in its icon and words. The index must name a chapter of the story, since the lookup's result is
// dereferenced.
void StoryDetailsScreen::ConfigurePlayButtonForChapter(int chapterIndex) {
    using enum PlayButtonState;
    const auto state = StateForChapter(chapterIndex);
    const auto& chapter = *storyDetails->GetChapterData(chapterIndex);

    const auto* playTitle = progress->GetSceneId().empty() ? Words::PlayNow : Words::ContinuePlaying;
    ui.playButtonNormal.SetActive(state == Continue);
    // A chapter in the Continue state may still be unreleased. Its button then stays in view, but
    // is marked unavailable and says ComingSoon.
    LobbyLook::SetPlayButtonAvailable(ui.playButtonNormal, chapter.IsReleased());
    ui.playButtonNormalTitleLabel.SetText(chapter.IsReleased() ? playTitle : Words::ComingSoon);

    ui.playButtonPrice.SetActive(state == Unlock);
    ui.playButtonPriceLabel.SetText(std::to_string(chapter.PriceKeys()));

    ui.playButtonLocked.SetActive(state == Completed || state == Locked);
    ui.playButtonLockedIcon.SetSprite(state == Completed ? Icons::Check : Icons::Lock);
    ui.playButtonLockedTitleLabel.SetText(state == Completed ? Words::Completed
                                                             : Words::ChapterLocked(chapterIndex + 1));
}

void StoryDetailsScreen::CloseButtonTouched() {
    lobbyController.DismissCurrentCanvas();
}

// The guards come before Unlock, which may take keys, so that a second touch while gameplay is
// starting does not get that far. A failed unlock ends in the popup.
void StoryDetailsScreen::ContinueReading() {
    const auto playable = Playable();
    if (lobbyController.IsStartingGameplay() || playable.IsStoryFinished()) return;
    if (playable.Unlock(services)) {
        lobbyController.StartGameplay(*storyDetails);
    } else {
        lobbyController.DisplayUnlockChapterPopup();
    }
}

void StoryDetailsScreen::BookmarkToggleValueChanged(bool isOn) {
    services.userDataService.GetUserData().SetBookmark(storyDetails->Id(), isOn);
}

void StoryDetailsScreen::RestartButtonTouched() {
    // A chapter that has not been begun has nothing to restart, which leaves only the whole story to offer.
    const int chapterNumber =
        progress->GetSceneId().empty() ? 0 : std::max(storyDetails->ChapterIndex(progress->GetChapterId()), 0);
    // Each way out logs one result: the two restarts do it in their own methods, closing does it
    // here.
    lobbyController.DisplayRestart(
        chapterNumber, [this] { RestartStory(); }, [this](int price) { RestartChapter(price); },
        [this] { LogRestart(StoryRestartResult::Close); });
}

// UpdateProgress reads through the stored pointer again, so this relies on the reset leaving the
// record at the same address.
void StoryDetailsScreen::RestartStory() {
    LogRestart(StoryRestartResult::RestartStory);
    services.userDataService.ResetStory(*storyDetails);
    UpdateProgress();
}

void StoryDetailsScreen::RestartChapter(int price) {
    LogRestart(StoryRestartResult::RestartChapter);
    services.userDataService.ResetChapter(storyDetails->Id(), progress->GetChapterId());
    services.shopService.BuyForKeys(price);
    UpdateProgress();
}

// Describes the record as it is at the moment of the call. The restart methods therefore log
// first, while it still holds the chapter and level that the player gives up.
void StoryDetailsScreen::LogRestart(std::string result) {
    StoryRestartInfo info;
    info.Location = StoryRestartLocation::StoryDetails;
    info.Result = std::move(result);
    info.LevelName = progress->AnalyticsLevelName();
    info.LevelNumber = progress->GetLevelNumber();
    info.SetChapter(*storyDetails, progress->GetChapterId());
    services.analyticsService.LogStoryRestart(info);
}

}  // namespace dogear
