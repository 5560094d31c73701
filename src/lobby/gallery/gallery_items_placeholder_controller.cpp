/*
 * Builds an item for each story in the catalogue once, on the first frame; from then on filters
 * and bookmarks only show or hide those items. A pick travels from the item to SelectionHandler.
 */
#include "lobby/gallery/gallery_items_placeholder_controller.h"

#include <algorithm>

#include "userdata/user_data_service.h"

namespace dogear {

GalleryItemsPlaceholderController::GalleryItemsPlaceholderController(Element& parent,
                                                                     const GalleryContentData& galleryContentData,
                                                                     UserDataService& userDataService)
    : Element(parent), ui(Build(*this)), galleryContentData(galleryContentData), userDataService(userDataService) {}

void GalleryItemsPlaceholderController::AddStories(const std::vector<StoryDetailsData>& stories) {
    auto& userData = userDataService.GetUserData();
    // Missing records are added before the loop, which dereferences the progress of each story.
    userData.AddStoryProgressIfNeeded(stories);
    for (const auto& story : stories) {
        auto& item = ui.grid.Add<StoryDetailsGalleryListItem>(story, *userData.GetStoryProgress(story.Id()));
        item.SelectionHandler = [this](const StoryDetailsData& selected) {
            // Read at the time of the pick, so the handler may be set after the items are built.
            if (SelectionHandler) SelectionHandler(selected);
        };
        displayedItems.push_back(&item);
    }
}

void GalleryItemsPlaceholderController::DisplayStories(const std::set<std::string_view>& storyIds) {
    for (auto* item : displayedItems) item->SetActive(storyIds.contains(item->StoryId()));
}

void GalleryItemsPlaceholderController::SetStoryActive(std::string_view storyId, bool active) {
    const auto item = std::ranges::find(displayedItems, storyId, &StoryDetailsGalleryListItem::StoryId);
    // An id without an item is passed over, as happens for all ids before the first frame.
    if (item != displayedItems.end()) (*item)->SetActive(active);
}

void GalleryItemsPlaceholderController::Unsubscribe() {
    for (auto* item : displayedItems) item->Unsubscribe();
}

}  // namespace dogear
