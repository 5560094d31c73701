#include "lobby/gallery/story_details_gallery_list_item.h"

#include "lobby/playable_chapter.h"

namespace dogear {

StoryDetailsGalleryListItem::StoryDetailsGalleryListItem(Element& parent, const StoryDetailsData& storyDetailsData,
                                                         StoryProgressData& progressData)
    : Element(parent),
      ui(Build(*this)),
      storyDetailsData(storyDetailsData),
      progressData(progressData),
      progressSubscription(progressData.AddOnChange([this] { UpdateProgressSlider(); })) {
    Listen(ui.actionButton.OnClick, [this] {
        if (SelectionHandler) SelectionHandler(this->storyDetailsData);
    });
    ui.posterImage.SetSprite(storyDetailsData.PosterSmall());
    ui.titleLabel.SetText(storyDetailsData.Title());
    ui.comingSoonObject.SetActive(storyDetailsData.Release() == ReleaseType::ComingSoon);
    UpdateProgressSlider();
}

float StoryDetailsGalleryListItem::Progress() const {
    if (storyDetailsData.Release() == ReleaseType::ComingSoon || progressData.GetChapterId().empty() ||
        IsAtStoryStart(storyDetailsData, progressData)) {
        return 0;
    }
    return PlayableChapter(storyDetailsData, progressData).Progress();
}

void StoryDetailsGalleryListItem::UpdateProgressSlider() {
    const float progress = Progress();
    ui.progressSlider.SetValue(progress);
    if (progress == 0) ui.progressSlider.SetActive(false);
}

}  // namespace dogear
