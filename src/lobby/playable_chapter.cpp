/*
 * Works out from a story and its saved progress which chapter playing would open, whether the
 * story is over and whether a price is due. All of this is settled once, in the constructor.
 * Unlock writes a payment into the progress but leaves the flags as they were, so a new object is
 * needed to see the state after it.
 */
#include "lobby/playable_chapter.h"

#include "content/story/stories_container.h"
#include "economy/shop_service.h"
#include "lobby/lobby_services.h"
#include "services/analytics/analytics_service.h"
#include "userdata/story_progress_data.h"

namespace dogear {

bool IsProgressFirstChapter(const StoryDetailsData& story, const StoryProgressData& progress) {
    return progress.GetChapterId() == story.Chapters().front().Id();
}

bool IsAtStoryStart(const StoryDetailsData& story, const StoryProgressData& progress) {
    return progress.GetSceneId().empty() && IsProgressFirstChapter(story, progress);
}

// The flags call Chapter(), which reads story and index, so those fields must stay declared ahead
// of them.
PlayableChapter::PlayableChapter(const StoryDetailsData& story, StoryProgressData& progress)
    : story(story),
      progress(progress),
      index(StoryProgressDataUtils::ProgressChapterIndex(progress, story)),
      // A read chapter leads to the next one, unless there is none to lead to.
      isStoryFinished(progress.GetCurrentChapterRead() && Chapter().Id() == progress.GetChapterId()),
      isPriceDue(progress.GetCurrentChapterRead() && Chapter().Id() != progress.GetChapterId() &&
                 Chapter().IsReleased() && Chapter().PriceKeys() > 0 &&
                 !progress.IsChapterPaid(story, Chapter().Id())) {}

const StoryDetailsChapterData& PlayableChapter::Chapter() const {
    return *story.GetChapterData(index);
}

// The index counts from 0: at index 1 of 4 announced chapters the result is (1 + 1) / 4 = 0.5.
float PlayableChapter::Progress() const {
    const int count = story.NumberOfChapters();
    return count > 0 ? static_cast<float>(index + 1) / static_cast<float>(count) : 0;
}

bool PlayableChapter::Unlock(const LobbyServices& services) const {
    if (!isPriceDue) return true;
    // A story that won't open sends the player back with an apology, and must not keep her keys.
    if (!services.storiesContainer.GetStory(story.Id())) return true;

    const auto& chapter = Chapter();
    // A short wallet returns here, before anything is written down or reported.
    if (!services.shopService.BuyForKeys(chapter.PriceKeys())) return false;
    progress.AddPaidChapter(story, chapter.Id());

    // Negative because the keys are spent: a price of 3 is logged as -3.
    CurrencyInfo info{.Category = CategoryName::ChapterUnlock, .ItemId = chapter.Id(), .Value = -chapter.PriceKeys()};
    info.SetChapter(story, chapter.Id());
    services.analyticsService.LogKeyCurrency(info);
    return true;
}

}  // namespace dogear
