#include "economy/bonus_currency_info.h"

#include "content/gallery_content_data.h"
#include "userdata/user_data.h"

namespace dogear {

CurrencyInfo BonusCurrencyInfo(std::string_view itemId, int value, UserData& userData,
                               const GalleryContentData& galleryContentData) {
    CurrencyInfo info{.Category = CategoryName::Bonus, .ItemId = std::string(itemId), .Value = value};

    const StoryProgressData* progress = userData.GetCurrentStory();
    if (progress == nullptr) return info;
    const StoryDetailsData* story = galleryContentData.GetStoryDetails(progress->GetStoryId());
    if (story == nullptr) return info;

    info.StoryName = progress->GetStoryId();
    info.ChapterName = progress->GetChapterId();
    info.ChapterNumber = story->ChapterIndex(progress->GetChapterId()) + 1;
    return info;
}

}  // namespace dogear
