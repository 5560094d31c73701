#pragma once

#include <string>
#include <vector>

#include "lobby/lobby_services.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace dogear {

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
        Button& closeButton;
        Button& restartButton;
        Button& playButtonNormal;
        Label& playButtonNormalTitleLabel;
        Button& playButtonPrice;
        Label& playButtonPriceLabel;
        Button& playButtonLocked;
        Image& playButtonLockedIcon;
        Label& playButtonLockedTitleLabel;
        Toggle& bookmarkToggle;
    };
    static Tree Build(Element& root);

    [[nodiscard]] PlayableChapter Playable() const;
    void DisplayChapterData(const std::vector<StoryDetailsChapterData>& chapters);
    void UpdateProgress();
    [[nodiscard]] PlayButtonState StateForChapter(int chapterIndex) const;
    void ConfigurePlayButtonForChapter(int chapterIndex);

    void ScrollRectDidChangePage(int page) { ConfigurePlayButtonForChapter(page); }

    void CloseButtonTouched();
    /// For both play buttons: the one with a price is shown exactly when that is due.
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
};

}  // namespace dogear
