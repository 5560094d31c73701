/*
 * Fills one grid item from its story and keeps its bar in step with the story's progress record.
 * The constructor subscribes to the record, then sets the bar once by hand, since a subscription
 * reports only later changes.
 */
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
        // `this->` is needed: the constructor's parameter of the same name hides the member, and
        // the lambda does not capture it.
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

// The cases without progress are sorted out first, so a PlayableChapter is built only from a
// record that names a chapter beyond the story's start.
float StoryDetailsGalleryListItem::Progress() const {
    if (IsComingSoon() || progressData.GetChapterId().empty() || IsAtStoryStart(storyDetailsData, progressData)) {
        return 0;
    }
    return PlayableChapter(storyDetailsData, progressData).Progress();
}

void StoryDetailsGalleryListItem::UpdateProgressSlider() {
    // Once hidden it stays so: a story goes back to its start only by a restart, and is not played on in this lobby.
    const float progress = Progress();
    if (progress > 0) {
        ui.progressSlider.SetValue(progress);
    } else {
        ui.progressSlider.SetActive(false);
    }
}

}  // namespace dogear
