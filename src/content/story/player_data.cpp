/*
 * Keeps the player's authored look beside the worn one, and refills the emotions whenever the race
 * is set, so that both stay in step.
 */
#include "content/story/player_data.h"

#include "platform/text/rich_text.h"

namespace dogear {
namespace {

Sprite SpriteOf(const IPlayerItemData* item) {
    return item ? item->GetSprite() : Sprite();
}

}  // namespace

PlayerData::PlayerData(std::string name, Look authoredLook)
    : CharacterData(std::move(name), {}), authoredLook(authoredLook) {
    // The base class got an empty list, so this call is what first fills the emotions.
    RestoreAuthoredLook();
}

std::string PlayerData::NameMarkup() const {
    return RichText::Literal(Name());
}

void PlayerData::SetRaceData(RaceData& raceData) {
    look.raceData = &raceData;
    FillMap(raceData.CharacterEmotionDataArray());
}

void PlayerData::RestoreAuthoredLook() {
    look = authoredLook;
    FillMap(look.raceData ? look.raceData->CharacterEmotionDataArray() : std::vector<CharacterEmotionData>());
    // A look holds only pointers, so copying it back doesn't touch the colour of the hair item;
    // that needs its own reset.
    if (look.hairData) look.hairData->ResetColor();
}

Sprite PlayerData::BodySprite() const {
    return SpriteOf(look.raceData);
}

Sprite PlayerData::HairSprite() const {
    return SpriteOf(look.hairData);
}

Sprite PlayerData::ClothesSprite() const {
    return SpriteOf(look.clothesData);
}

}  // namespace dogear
