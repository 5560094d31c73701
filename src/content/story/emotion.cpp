/*
 * Turns lists of emotions and pictures into maps, for characters and speech bubbles alike, and
 * looks up the bubble's pictures.
 */
#include "content/story/emotion.h"

#include "platform/core/log.h"

namespace dogear {

std::map<EmotionType, Sprite> MapEmotions(const std::vector<CharacterEmotionData>& entries, std::string_view owner) {
    std::map<EmotionType, Sprite> sprites;
    for (const auto& entry : entries) {
        // `emplace` leaves an entry that is already there untouched and gives false: with Smile
        // listed twice, the second picture is dropped.
        if (!sprites.emplace(entry.emotion, entry.sprite).second) {
            Log::Error("{}, FillMap: There are more than 1 emotion with type {}!", owner, NameOf(entry.emotion));
        }
    }
    return sprites;
}

CharacterBubbleEmotionSettings::CharacterBubbleEmotionSettings(const std::vector<BubbleEmotion>& bubbleEmotions)
    : spriteMap(MapEmotions(bubbleEmotions, "CharacterBubbleEmotionSettings")) {}

Sprite CharacterBubbleEmotionSettings::GetSprite(EmotionType emotionType) const {
    const auto found = spriteMap.find(emotionType);
    // Nothing is logged for a missing emotion, unlike in `CharacterData::GetEmotionSprite`.
    return found == spriteMap.end() ? Sprite() : found->second;
}

}  // namespace dogear
