#pragma once

#include <span>

#include "content/loading/id_table.h"
#include "content/story/story_data.h"

namespace dogear {

/// All that story.yaml declares and scenes refer to.
struct StoryNames {
    static constexpr std::string_view Scope = "story.yaml";

    IdTable<RaceData> races{"race", Scope};
    IdTable<HairData> hairs{"hair", Scope};
    IdTable<ClothesData> clothes{"clothes", Scope};
    IdTable<BackgroundData> backgrounds{"background", Scope};
    IdTable<CharacterData> characters{"character", Scope};
    IdTable<NarratorData> narrators{"narrator", Scope};

    PlayerData* player = nullptr;
    /// Whose faces the player character may come to wear.
    std::span<const RaceData> playerRaces;
};

}  // namespace dogear
