#pragma once

#include "content/story/stories_container.h"
#include "userdata/user_data_service.h"

namespace dogear {

/// Gives the game scene the active story's player character, with the saved name, race and look on her.
class PlayerDataService {
public:
    PlayerDataService(UserDataService& userDataService, StoriesContainer& storiesContainer)
        : userDataService(userDataService), storiesContainer(storiesContainer) {}

    /// Once, when the game scene starts. Throws if there is no active story that can be played.
    void Load();
    /// After every change of name or look. An id that is empty or unknown leaves her present item in place.
    void UpdateData();

    /// Only after `Load`.
    [[nodiscard]] PlayerData& GetPlayerData() const { return story->GetPlayerData(); }

    /// Her own look, as the default look saves it over what the story gave her, whatever she is lent meanwhile.
    struct OwnLook {
        HairData* hair = nullptr;
        const HairColorData* hairColor = nullptr;  ///< One of the style's; null only for a style without colours.
        ClothesData* clothes = nullptr;
    };
    /// Only after `Load`. It changes nothing on her, not even the colour that her hair style is in.
    [[nodiscard]] OwnLook GetOwnLook() const;

private:
    UserDataService& userDataService;
    StoriesContainer& storiesContainer;
    StoryData* story = nullptr;
};

}  // namespace dogear
