/*
 * Copies the ids of the selected items into the active progress and then has the player data
 * refreshed. The dressing type decides only which of two looks receives the hair and clothes; the
 * race belongs to the progress itself and is written for every type.
 */
#include "wardrobe/outcome/dressing_player_data_saver.h"

#include "userdata/player_data_service.h"
#include "wardrobe/selection/dressing_items_container.h"

namespace dogear {
namespace {

std::string IdOr(const IPlayerItemData* selected, const std::string& otherwise) {
    return selected ? selected->GetId() : otherwise;
}

}  // namespace

void DressingPlayerDataSaver::Save(DressingType dressingType, const DressingItemsContainer& dressingItemsContainer) {
    const DressingItemsContainer& selection = dressingItemsContainer;
    GameProgressData& progress = userDataService.ActiveProgress().GetGameProgressData();
    if (const auto* race = selection.GetSelectedItem(DressingItemType::Race)) progress.SetRaceId(race->GetId());

    const bool isTemporary = dressingType == DressingType::Scenario;
    GameProgressLookData& usual = progress.GetDefaultLook();
    GameProgressLookData& look = isTemporary ? progress.TempLook() : usual;
    // The fallback is read from the default look even when the temporary one is written, so
    // nothing is left over from an earlier temporary look. When both are the same look, an
    // unselected category just gets its own id back.
    look.SetHairStyleId(IdOr(selection.GetSelectedHairStyle(), usual.GetHairStyleId()));
    look.SetHairColorId(IdOr(selection.GetSelectedHair(), usual.GetHairColorId()));
    look.SetClothesId(IdOr(selection.GetSelectedItem(DressingItemType::Clothes), usual.GetClothesId()));
    if (isTemporary) look.SetIsSet(true);

    // This comes last so that the refresh finds all the ids in place.
    playerDataService.UpdateData();
}

}  // namespace dogear
