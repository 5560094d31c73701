#pragma once

#include <set>
#include <string_view>
#include <vector>

#include "lobby/gallery/story_details_gallery_list_item.h"

namespace dogear {

class UserDataService;

/// The grid of every story in the catalogue. After its first frame each of them has a progress record.
class GalleryItemsPlaceholderController final : public Element {
public:
    GalleryItemsPlaceholderController(Element& parent, const GalleryContentData& galleryContentData,
                                      UserDataService& userDataService);

    /// Hides all others.
    void DisplayStories(const std::set<std::string_view>& storyIds);
    void SetStoryActive(std::string_view storyId, bool active);
    /// The items stop following their stories' progress.
    void Unsubscribe();

    std::function<void(const StoryDetailsData&)> SelectionHandler;

private:
    struct Tree {
        Element& grid;
    };
    static Tree Build(Element& root);

    void OnFirstFrame() override { AddStories(galleryContentData.StoryDetailsList()); }
    void AddStories(const std::vector<StoryDetailsData>& stories);

    Tree ui;
    const GalleryContentData& galleryContentData;
    UserDataService& userDataService;
    std::vector<StoryDetailsGalleryListItem*> displayedItems;
};

}  // namespace dogear
