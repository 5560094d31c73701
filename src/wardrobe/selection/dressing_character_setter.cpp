/*
 * Puts the current selection of a dressing on the player character of the view in use. Setup must
 * run first: it picks the character that UpdateCharacter then draws on through a pointer that
 * starts out null. Body, hair and clothes are settled one by one, each from the selection if it
 * has something to give and else from a fallback sprite.
 */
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
    isFree = dressingType == DressingType::Free;
    // The wardrobe saves her own look, so it starts from that, and not from one that the story lends her.
    if (isFree) {
        const auto own = playerDataService.GetOwnLook();
        // This only moves cursors. Nothing is drawn until UpdateCharacter runs.
        dressingItemsContainer.SelectLook(own.hair, own.hairColor, own.clothes);
    }
}

void DressingCharacterSetter::UpdateCharacter() const {
    const PlayerData& player = playerDataService.GetPlayerData();
    Sprite hair = player.HairSprite();
    Sprite clothes = player.ClothesSprite();
    if (isFree) {
        const auto own = playerDataService.GetOwnLook();
        // Hair is drawn as one sprite, and the colour's goes before the style's. With neither, an
        // empty Sprite is passed on.
        hair = own.hairColor ? own.hairColor->GetSprite() : SpriteOr(own.hair, {});
        clothes = SpriteOr(own.clothes, {});
    }
    const DressingItemsContainer& selection = dressingItemsContainer;
    playerCharacter->SetBody(SpriteOr(selection.GetSelectedItem(DressingItemType::Race), player.BodySprite()));
    // Hair comes from GetSelectedHair, not from the colour category's cursor, so a style is drawn
    // in the colour being tried on even before its own colours are listed.
    playerCharacter->SetHair(SpriteOr(selection.GetSelectedHair(), hair));
    playerCharacter->SetClothes(SpriteOr(selection.GetSelectedItem(DressingItemType::Clothes), clothes));
    playerCharacter->SetActiveEmotion(false);
}

}  // namespace dogear
