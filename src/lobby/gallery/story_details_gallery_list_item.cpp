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
    ui.comingSoonObject.SetActive(IsComingSoon());
    UpdateProgressSlider();
}

bool StoryDetailsGalleryListItem::IsComingSoon() const {
    return storyDetailsData.Release() == ReleaseType::ComingSoon;
}

float StoryDetailsGalleryListItem::Progress() const {
    return IsComingSoon() ? 0 : PlayableChapter(storyDetailsData, progressData).Progress();
}

void StoryDetailsGalleryListItem::UpdateProgressSlider() {
    const float progress = Progress();
    ui.progressSlider.SetValue(progress);
    ui.progressSlider.SetActive(progress > 0);
    ui.completedObject.SetActive(!IsComingSoon() && PlayableChapter(storyDetailsData, progressData).IsStoryFinished());
}

}  // namespace dogear
