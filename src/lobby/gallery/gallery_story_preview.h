#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace dogear {

class PlayableChapter;
class StoryDetailsData;

/// The large card of the player's current story.
class GalleryStoryPreview final : public Element {
public:
    explicit GalleryStoryPreview(Element& parent);

    void Configure(const StoryDetailsData& story, const PlayableChapter& playable, bool hasProgress);
    void SetBookmarked(bool isBookmarked) { ui.bookmarkToggle.SetIsOn(isBookmarked); }
    /// How far below its top edge its words begin, those of the title's art first.
    [[nodiscard]] float WordsTop() const { return CanvasRect().Max().y - ui.iconImage.CanvasRect().Max().y; }
    /// Lowers the poster behind the card's texts.
    void SinkPoster(float depth) { ui.previewImage.SetAnchoredPosition({0, -depth}); }

    Event<const StoryDetailsData&> DetailsButtonTouched;
    Event<const StoryDetailsData&> ContinueButtonTouched;
    Event<bool, const StoryDetailsData&> BookmarkToggleValueChanged;

private:
    enum class ContinueButtonState { Start, Continue, Price, ComingSoon, Completed };

    struct Tree {
        Image& previewImage;
        Image& iconImage;
        Label& tagsLabel;
        Button& detailsButton;
        Button& playNormalButton;
        Label& playNormalLabel;
        Button& playCurrencyButton;
        Label& playCurrencyLabel;
        Label& priceLabel;
        Button& completedButton;
        Toggle& bookmarkToggle;
    };
    static Tree Build(Element& root);

    static ContinueButtonState StateFor(const PlayableChapter& playable, bool hasProgress);
    void SetState(ContinueButtonState state);

    Tree ui;
    const StoryDetailsData* storyDetails = nullptr;  ///< The card is hidden until it has one.
};

}  // namespace dogear
