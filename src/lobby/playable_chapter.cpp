#include "lobby/playable_chapter.h"

#include "economy/shop_service.h"
#include "services/analytics/analytics_service.h"
#include "userdata/story_progress_data.h"

namespace dogear {

bool IsAtStoryStart(const StoryDetailsData& story, const StoryProgressData& progress) {
    return progress.GetSceneId().empty() && progress.GetChapterId() == story.Chapters().front().Id();
}

PlayableChapter::PlayableChapter(const StoryDetailsData& story, const StoryProgressData& progress)
    : story(story),
      index(StoryProgressDataUtils::ProgressChapterIndex(progress, story)),
      isPriceDue(progress.GetCurrentChapterRead() && Chapter().Id() != progress.GetChapterId() &&
                 Chapter().IsReleased() && Chapter().PriceKeys() > 0) {}

const StoryDetailsChapterData& PlayableChapter::Chapter() const {
    return *story.GetChapterData(index);
}

float PlayableChapter::Progress() const {
    const int count = story.NumberOfChapters();
    return count > 0 ? static_cast<float>(index + 1) / static_cast<float>(count) : 0;
}

bool PlayableChapter::Unlock(ShopService& shopService, IAnalyticsService& analyticsService) const {
    if (!isPriceDue) return true;
    const auto& chapter = Chapter();
    if (!shopService.BuyForKeys(chapter.PriceKeys())) return false;

    CurrencyInfo info{.Category = CategoryName::ChapterUnlock, .ItemId = chapter.Id(), .Value = -chapter.PriceKeys()};
    info.SetChapter(story, chapter.Id());
    analyticsService.LogKeyCurrency(info);
    return true;
}

}  // namespace dogear
