#pragma once

#include <set>
#include <string_view>

#include "lobby/gallery/gallery_filter_item.h"
#include "lobby/lobby_services.h"
#include "lobby/tabs/lobby_tab_screen.h"

namespace dogear {

class GalleryFilterController;
class GalleryItemsPlaceholderController;
class GalleryStoryPreview;
class LobbyController;
class ScrollView;
class StoryProgressData;
class UserData;

/// The lobby's first page: the current story's card, the filters, and every story of the catalogue.
class GalleryScreen final : public LobbyTabScreen {
public:
    GalleryScreen(Element& parent, LobbyController& lobbyController, const LobbyServices& services);

    void TabBarRectDidUpdate(const Rect& tabBarRect) override;

    [[nodiscard]] GalleryItemsPlaceholderController& StoriesList() const { return ui.storiesListPlaceholder; }

private:
    struct Tree {
        ScrollView& scrollView;
        GalleryStoryPreview& storyPreview;
        GalleryFilterController& filterController;
        GalleryItemsPlaceholderController& storiesListPlaceholder;
        Element& bookmarkPlaceholderLabel;
        Element& headerScrim;
        Element& headerCover;
        Element& headerCoverEdge;
    };
    static Tree Build(Element& root, const LobbyServices& services);

    void OnFirstFrame() override;

    /// The start story stands in for one that has left the catalogue.
    [[nodiscard]] const StoryDetailsData* FindCurrentStory() const;
    void UpdateCurrentStoryPreview();
    void StartGameplay(const StoryDetailsData& storyDetails);
    void DisplayStoryDetails(const StoryDetailsData& storyDetails);
    void ItemsPlaceholderControllerDidSelectStoryDetails(const StoryDetailsData& storyDetails);

    void BookmarkToggleValueChanged(bool isOn, const StoryDetailsData& storyDetails);
    void UpdateBookmark(const std::string& storyId);
    void UpdateBookmarkPlaceholder();
    void FilterControllerDidSelectFilterItem(GalleryFilterItem item);
    /// Lets the list, however short it becomes, keep the content scrolled where it is.
    void KeepRoomToStayScrolled();
    [[nodiscard]] std::set<std::string_view> StoryIdsForFilter(GalleryFilterItem filter) const;

    /// Stretches the card while the list is pulled down, and lets its poster lag while the list is scrolled up.
    void ScrollViewDidScroll(Vec2 position);

    Tree ui;
    LobbyController& lobbyController;
    LobbyServices services;
    UserData& userData;
    float initialPreviewPlaceholderHeight;
    float initialListMinHeight;
    const StoryDetailsData* currentStoryDetails = nullptr;
    StoryProgressData* currentStoryProgress = nullptr;
    Subscriptions subscriptions;
};

}  // namespace dogear
