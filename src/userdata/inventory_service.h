#pragma once

#include <vector>

#include "content/story/stories_container.h"
#include "userdata/user_data_service.h"

namespace dogear {

/// The wardrobe of the active story, as items of its catalogue.
class InventoryService {
public:
    InventoryService(UserDataService& userDataService, StoriesContainer& storiesContainer)
        : userDataService(userDataService), storiesContainer(storiesContainer) {}

    /// Once, when the game scene starts: fills the lists and the items' owned flags from the saved game.
    void Prepare();

    // In saved order, then in the order of adding.
    [[nodiscard]] const std::vector<HairData*>& GetHairs() const { return hairs; }
    [[nodiscard]] const std::vector<ClothesData*>& GetClothes() const { return clothes; }

    /// Adds a hair style or an outfit, and saves it with the owned flag that it has now. Ignores anything else.
    void AddItem(IPlayerItemData* playerItemData);

    [[nodiscard]] GameInventoryData& GetGameInventoryData() const;
    [[nodiscard]] PlayerItemsContainer& GetItemsContainer() const;

private:
    void Restore(const InventoryItem& saved);
    void Restore(const HairInventoryItem& saved);

    std::vector<HairData*> hairs;
    std::vector<ClothesData*> clothes;
    UserDataService& userDataService;
    StoriesContainer& storiesContainer;
};

}  // namespace dogear
