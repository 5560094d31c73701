/*
 * Builds the analytics record for currency that was given away, adding the story and chapter only
 * when a current story exists and the gallery content knows it.
 */
#include "economy/bonus_currency_info.h"

#include "content/gallery_content_data.h"
#include "userdata/user_data.h"

namespace dogear {

CurrencyInfo BonusCurrencyInfo(std::string_view itemId, int value, UserData& userData,
                               const GalleryContentData& galleryContentData) {
    CurrencyInfo info{.Category = CategoryName::Bonus, .ItemId = std::string(itemId), .Value = value};

    const StoryProgressData* progress = userData.GetCurrentStory();
    const StoryDetailsData* story = progress ? galleryContentData.GetStoryDetails(progress->GetStoryId()) : nullptr;
    // Otherwise the record goes back with category, item and value alone.
    if (story) info.SetChapter(*story, progress->GetChapterId());
    return info;
}

}  // namespace dogear
