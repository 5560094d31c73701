#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "content/enum_names.h"
#include "platform/core/sprite.h"

namespace dogear {

enum class EmotionType { None = -1, Neutral = 0, Smile = 1, Sad = 2, Amazed = 3, Angry = 4, Incognito = 5 };

template <>
struct EnumNames<EmotionType> {
    static constexpr Enumerator<EmotionType> All[] = {
        {EmotionType::None, "None"},          {EmotionType::Neutral, "Neutral"},
        {EmotionType::Smile, "Smile"},        {EmotionType::Sad, "Sad"},
        {EmotionType::Amazed, "Amazed"},      {EmotionType::Angry, "Angry"},
        {EmotionType::Incognito, "Incognito"}};
};

/// The picture of a character in one emotion.
struct CharacterEmotionData {
    EmotionType emotion = EmotionType::Neutral;
    Sprite sprite;
};

/// The picture that a speech bubble wears for one emotion.
using BubbleEmotion = CharacterEmotionData;

/// The pictures by emotion. Of two entries for one emotion the first stays, and an error is logged for `owner`.
[[nodiscard]] std::map<EmotionType, Sprite> MapEmotions(const std::vector<CharacterEmotionData>& entries,
                                                        std::string_view owner);

class CharacterBubbleEmotionSettings {
public:
    explicit CharacterBubbleEmotionSettings(const std::vector<BubbleEmotion>& bubbleEmotions);

    /// No picture for an emotion that has none.
    [[nodiscard]] Sprite GetSprite(EmotionType emotionType) const;

private:
    std::map<EmotionType, Sprite> spriteMap;
};

}  // namespace dogear
