#include "wardrobe/selection/dressing_character_setter.h"

#include "game_ui/game_ui_service_locator.h"
#include "userdata/player_data_service.h"
#include "wardrobe/selection/dressing_items_container.h"
#include "wardrobe/views/dressing_views.h"

namespace dogear {
namespace {

Sprite SpriteOr(const IPlayerItemData* selected, const Sprite& worn) {
    return selected ? selected->GetSprite() : worn;
}

}  // namespace

void DressingCharacterSetter::Setup(DressingType dressingType) {
    playerCharacter = dressingType == DressingType::Scenario
                          ? &gameUiServiceLocator.GetDressingView()->GetPlayerCharacter()
                          : &gameUiServiceLocator.GetFullDressingView()->GetPlayerCharacter();
    if (dressingType == DressingType::Free) dressingItemsContainer.SelectWornItems(playerDataService.GetPlayerData());
}

void DressingCharacterSetter::UpdateCharacter() const {
    const PlayerData& player = playerDataService.GetPlayerData();
    const DressingItemsContainer& selection = dressingItemsContainer;
    playerCharacter->SetBody(SpriteOr(selection.GetSelectedItem(DressingItemType::Race), player.BodySprite()));
    playerCharacter->SetHair(SpriteOr(selection.GetSelectedHair(), player.HairSprite()));
    playerCharacter->SetClothes(SpriteOr(selection.GetSelectedItem(DressingItemType::Clothes), player.ClothesSprite()));
    playerCharacter->SetActiveEmotion(false);
}

}  // namespace dogear
