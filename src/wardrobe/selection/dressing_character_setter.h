#pragma once

#include "wardrobe/selection/dressing_type.h"

namespace dogear {

class DressingItemsContainer;
class GameUiServiceLocator;
class PlayerCharacter;
class PlayerDataService;

/// Draws the selection on a dressing view's preview of the player character.
class DressingCharacterSetter {
public:
    DressingCharacterSetter(DressingItemsContainer& dressingItemsContainer, PlayerDataService& playerDataService,
                            GameUiServiceLocator& gameUiServiceLocator)
        : dressingItemsContainer(dressingItemsContainer),
          playerDataService(playerDataService),
          gameUiServiceLocator(gameUiServiceLocator) {}

    /// Once the container is filled: picks the view's preview and, in the wardrobe, starts from her own look.
    void Setup(DressingType dressingType);
    /// She is shown in exactly what a confirmation would save. For what is not on offer, she keeps what she wears, or
    /// in the wardrobe her own look.
    void UpdateCharacter() const;

private:
    DressingItemsContainer& dressingItemsContainer;
    PlayerDataService& playerDataService;
    GameUiServiceLocator& gameUiServiceLocator;
    PlayerCharacter* playerCharacter = nullptr;
    bool isFree = false;
};

}  // namespace dogear
