/*
 * Looks up a character's picture by emotion in a map that each fill replaces whole, so the
 * pictures come from the latest list alone.
 */
#include "content/story/character_data.h"

#include "platform/core/log.h"

namespace dogear {

CharacterData::CharacterData(std::string name, const std::vector<CharacterEmotionData>& characterEmotions)
    : name(std::move(name)) {
    // `FillMap` puts the member `name` into its label for the log, so the name has to be set
    // first.
    FillMap(characterEmotions);
}

Sprite CharacterData::GetEmotionSprite(EmotionType emotionType) const {
    if (const auto found = emotionMap.find(emotionType); found != emotionMap.end()) return found->second;
    Log::Error("CharacterData-{}, GetEmotionSprite: There is no data for emotion {}", name, NameOf(emotionType));
    return {};
}

void CharacterData::FillMap(const std::vector<CharacterEmotionData>& characterEmotions) {
    emotionMap = MapEmotions(characterEmotions, "CharacterData-" + name);
}

}  // namespace dogear
