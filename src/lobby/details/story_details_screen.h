#pragma once

#include <string>
#include <vector>

#include "lobby/lobby_services.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace dogear {

class ChapterInfoItem;
class LobbyController;
class PlayableChapter;
class ReleaseIconController;
class ScrollRectPaging;
class StoryDetailsChapterData;
class StoryDetailsData;
class StoryProgressData;

/// Presents one story, with a page for each chapter and a play button that follows the page.
class StoryDetailsScreen final : public Element {
public:
    StoryDetailsScreen(Element& parent, LobbyController& lobbyController, const LobbyServices& services);

    /// Each time it is shown. The story must have a progress record.
    void ConfigureWithStoryDetails(const StoryDetailsData& story);

private:
    enum class PlayButtonState { Completed, Continue, Unlock, Locked };

    struct Tree {
        Image& previewImage;
        Image& previewIconImage;
        Label& titleLabel;
        Label& tagLabel;
        ReleaseIconController& releaseIconController;
        Slider& progressSlider;
        ScrollRectPaging& chaptersPaging;
        Element& chaptersContentRect;
        Button& closeButton;
        Button& restartButton;
        Button& playButtonNormal;
        Label& playButtonNormalTitleLabel;
        Button& playButtonPrice;
        Label& playButtonPriceTitleLabel;
        Label& playButtonPriceLabel;
        Button& playButtonLocked;
        Image& playButtonLockedIcon;
        Label& playButtonLockedTitleLabel;
        Toggle& bookmarkToggle;
    };
    static Tree Build(Element& root);

    [[nodiscard]] PlayableChapter Playable() const;
    [[nodiscard]] int PlayableChapterIndex() const;
    void DisplayChapterData(const std::vector<StoryDetailsChapterData>& chapters);
    void UpdateProgress();
    [[nodiscard]] PlayButtonState StateForChapter(int chapterIndex) const;
    void ConfigurePlayButtonForChapter(int chapterIndex);

    void ScrollRectDidChangePage(int page) { ConfigurePlayButtonForChapter(page); }

    void CloseButtonTouched();
    // Both play buttons do the same: the one with a price is shown exactly when that is due, and it is taken then.
    void PlayButtonTouched() { ContinueReading(); }
    void UnlockChapterButtonTouched() { ContinueReading(); }
    void ContinueReading();
    void BookmarkToggleValueChanged(bool isOn);
    void RestartButtonTouched();
    void RestartStory();
    void RestartChapter(int price);
    void LogRestart(std::string result);

    Tree ui;
    LobbyController& lobbyController;
    LobbyServices services;
    const StoryDetailsData* storyDetails = nullptr;
    StoryProgressData* progress = nullptr;
    /// The cards, in the order of the chapters.
    std::vector<ChapterInfoItem*> displayedChapterItems;
};

}  // namespace dogear
