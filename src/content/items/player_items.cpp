/*
 * Matches saved ids against races and hair colours, and picks a hair style's picture by its
 * current colour. `SetColor` is the one place that changes either, and the constructor and
 * `ResetColor` go through it.
 */
#include "content/items/player_items.h"

#include "content/find_first.h"
#include "platform/core/log.h"

namespace dogear {

bool RaceData::CompareId(std::string_view id) const {
    const auto race = ParseEnum<Race>(id);
    if (!race) Log::Error("RaceData, CompareId: Can't parse id '{}' to Race enum", id);
    // An id that didn't parse is an empty optional, which equals no race, so the result is false.
    return race == fields.race;
}

bool HairColorData::CompareId(std::string_view id) const {
    const auto color = ParseEnum<HairColor>(id);
    if (!color) Log::Error("HairColorData, CompareId: Can't parse id '{}' to HairColor enum", id);
    return color == fields.color;
}

HairData::HairData(Fields fields) : fields(std::move(fields)) {
    if (Colors().empty()) Log::Error("HairData, GetFirstColor: No colors set to '{}'", GetId());
    ResetColor();
}

void HairData::SetColor(HairColor color) {
    currentHairColor = color;
    if (const auto* entry = GetCurrentColorData()) sprite = entry->GetSprite();
}

void HairData::ResetColor() {
    // With no colours, `Color1` becomes current but has no entry, so `sprite` stays as it was.
    SetColor(fields.colors.empty() ? HairColor::Color1 : fields.colors.front().GetColor());
}

const HairColorData* HairData::GetCurrentColorData() const {
    return FindFirst(fields.colors, currentHairColor, &HairColorData::GetColor);
}

}  // namespace dogear
