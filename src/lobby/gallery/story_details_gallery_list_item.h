#pragma once

#include <functional>

#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "userdata/story_progress_data.h"

namespace dogear {

/// One story in the gallery's grid, with a badge while it is coming soon. Its bar follows the story's progress.
class StoryDetailsGalleryListItem final : public Element {
public:
    StoryDetailsGalleryListItem(Element& parent, const StoryDetailsData& storyDetailsData,
                                StoryProgressData& progressData);

    [[nodiscard]] const std::string& StoryId() const { return storyDetailsData.Id(); }
    /// The share of its announced chapters up to the one that playing opens; 0 before it has been played.
    [[nodiscard]] float Progress() const;
    void Unsubscribe() { progressData.RemoveOnChange(progressSubscription); }

    std::function<void(const StoryDetailsData&)> SelectionHandler;

private:
    struct Tree {
        Button& actionButton;
        Image& posterImage;
        Label& titleLabel;
        Label& comingSoonLabel;
        Element& comingSoonObject;
        Slider& progressSlider;
    };
    static Tree Build(Element& root);

    [[nodiscard]] bool IsComingSoon() const;
    void UpdateProgressSlider();

    Tree ui;
    const StoryDetailsData& storyDetailsData;
    StoryProgressData& progressData;
    Subscription progressSubscription;
};

}  // namespace dogear
