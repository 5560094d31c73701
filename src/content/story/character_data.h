#pragma once

#include <string>
#include <utility>

#include "content/story/emotion.h"

namespace dogear {

/// Someone who speaks. There is one object for each character of a story, for the whole run.
class CharacterData {
public:
    CharacterData(std::string name, const std::vector<CharacterEmotionData>& characterEmotions);
    CharacterData(const CharacterData&) = delete;
    CharacterData& operator=(const CharacterData&) = delete;
    virtual ~CharacterData() = default;

    [[nodiscard]] const std::string& Name() const { return name; }
    /// The name as a label should get it.
    [[nodiscard]] virtual std::string NameMarkup() const { return name; }

    /// That of the character's last line, from scene to scene; `None` before the first.
    [[nodiscard]] EmotionType CurrentEmotion() const { return currentEmotion; }
    void SetCurrentEmotion(EmotionType emotionType) { currentEmotion = emotionType; }
    [[nodiscard]] bool HasEmotion(EmotionType emotionType) const { return emotionMap.contains(emotionType); }
    /// No picture, after an error in the log, for an emotion that the character lacks.
    [[nodiscard]] Sprite GetEmotionSprite(EmotionType emotionType) const;

protected:
    void SetName(std::string value) { name = std::move(value); }
    void FillMap(const std::vector<CharacterEmotionData>& characterEmotions);

private:
    std::string name;
    std::map<EmotionType, Sprite> emotionMap;
    EmotionType currentEmotion = EmotionType::None;
};

/// The voice that narration is headed with.
class NarratorData {
public:
    explicit NarratorData(std::string name) : name(std::move(name)) {}

    [[nodiscard]] const std::string& Name() const { return name; }

private:
    std::string name;
};

}  // namespace dogear
