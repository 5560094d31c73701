#pragma once

#include "wardrobe/selection/dressing_type.h"

namespace dogear {

class DressingItemsContainer;
class PlayerDataService;
class UserDataService;

/// Writes a chosen look into the active story's progress, and puts the saved look on the player character.
class DressingPlayerDataSaver {
public:
    DressingPlayerDataSaver(UserDataService& userDataService, PlayerDataService& playerDataService)
        : userDataService(userDataService), playerDataService(playerDataService) {}

    /// An outfit choice sets the temporary look, the others change the default one. For a category that was not on
    /// offer, both have what the default look has.
    void Save(DressingType dressingType, const DressingItemsContainer& dressingItemsContainer);

private:
    UserDataService& userDataService;
    PlayerDataService& playerDataService;
};

}  // namespace dogear
