#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/graph/scene_graph.h"
#include "content/items/player_items_container.h"
#include "content/story/backgrounds_container.h"
#include "content/story/player_data.h"

namespace dogear {

class ChapterData {
public:
    ChapterData(std::string id, std::vector<std::unique_ptr<SceneGraph>> scenes)
        : id(std::move(id)), scenes(std::move(scenes)) {}

    [[nodiscard]] const std::string& Id() const { return id; }
    [[nodiscard]] SceneGraph* GetSceneGraph(std::string_view sceneId) const;
    /// Null for a chapter that is announced but not written.
    [[nodiscard]] SceneGraph* GetFirstScene() const;
    /// In all its scenes.
    [[nodiscard]] int NodeCount() const;

private:
    std::string id;
    std::vector<std::unique_ptr<SceneGraph>> scenes;
};

/// All that the game scene plays of one story. It owns whatever its nodes point to.
class StoryData {
public:
    struct Fields {
        std::string id;
        /// Never null.
        std::unique_ptr<PlayerData> playerData;
        PlayerItemsContainer playerItemsContainer;
        BackgroundsContainer backgroundsContainer;
        std::vector<std::unique_ptr<CharacterData>> characters;
        std::vector<NarratorData> narrators;
        /// In the catalogue's order, which is the reading order, and those that it lacks after them; at least one.
        std::vector<ChapterData> chapters;
    };

    explicit StoryData(Fields fields) : fields(std::move(fields)) {}

    [[nodiscard]] const std::string& Id() const { return fields.id; }
    [[nodiscard]] PlayerData& GetPlayerData() { return *fields.playerData; }
    [[nodiscard]] PlayerItemsContainer& GetPlayerItemsContainer() { return fields.playerItemsContainer; }
    [[nodiscard]] const BackgroundsContainer& GetBackgroundsContainer() const { return fields.backgroundsContainer; }

    [[nodiscard]] const std::vector<ChapterData>& Chapters() const { return fields.chapters; }
    [[nodiscard]] const ChapterData& GetFirstChapter() const { return fields.chapters.at(0); }
    [[nodiscard]] const ChapterData* GetChapter(std::string_view chapterId) const;
    /// The first chapter after an unknown one. Null, with an error in the log, after the last.
    [[nodiscard]] const ChapterData* GetNextChapter(std::string_view chapterId) const;

private:
    Fields fields;
};

}  // namespace dogear
