#include "engine/scene_graph_service.h"

#include <stdexcept>

namespace dogear {
namespace {

template <class Found>
Found& Require(Found* found, const std::string& what, const StoryProgressData& progress) {
    if (found) return *found;
    throw std::runtime_error("SceneGraphService, Load: There is no " + what + " for " + progress.ToString());
}

/// Where play goes on.
struct Place {
    const ChapterData& chapter;
    bool opensChapter;  ///< The saved chapter was read, and this is the one after it.
    const SceneGraph& scene;
    BaseNode& node;
};

const SceneGraph& GetSceneGraph(const ChapterData& chapter, const std::string& sceneId,
                                const StoryProgressData& progress) {
    const SceneGraph* saved = sceneId.empty() ? nullptr : chapter.GetSceneGraph(sceneId);
    return Require(saved ? saved : chapter.GetFirstScene(), "scene", progress);
}

BaseNode& GetNode(const SceneGraph& scene, const std::string& nodeId, const StoryProgressData& progress) {
    BaseNode* saved = nodeId.empty() ? nullptr : scene.GetNode(nodeId);
    // An edited story may have given a saved id to its `InitialNode`, which can't be played.
    if (saved && !dynamic_cast<InitialNode*>(saved)) return *saved;
    return Require(scene.GetRootNode(), "root node", progress);
}

Place Resolve(const StoryData& story, const StoryProgressData& progress) {
    const std::string& chapterId =
        progress.GetChapterId().empty() ? story.GetFirstChapter().Id() : progress.GetChapterId();
    // A read last chapter has none after it, and the story's log says so: play stays on it, where it ended.
    const ChapterData* next = progress.GetCurrentChapterRead() ? story.GetNextChapter(chapterId) : nullptr;
    const ChapterData& chapter = Require(next ? next : story.GetChapter(chapterId), "chapter", progress);
    const SceneGraph& scene = GetSceneGraph(chapter, next ? "" : progress.GetSceneId(), progress);
    return {chapter, next != nullptr, scene, GetNode(scene, next ? "" : progress.GetNodeId(), progress)};
}

void Save(const Place& place, StoryProgressData& progress) {
    if (place.opensChapter) {
        progress.SetCurrentChapterRead(false);
        progress.SetChapterId(place.chapter.Id());
        progress.SetSceneId({});
        progress.SetNodeId({});
        progress.ResetChapterLevelNumber();
    }
    if (progress.GetChapterId().empty()) progress.SetChapterId(place.chapter.Id());
    if (progress.GetSceneId().empty()) progress.SetSceneId(place.scene.Id());
    if (progress.GetNodeId().empty()) progress.SetNodeId(place.node.Id());
}

}  // namespace

void SceneGraphService::Load() {
    currentBaseNode = nullptr;
    StoryProgressData& progress = userDataService.ActiveProgress();
    const Place place = Resolve(storiesContainer.RequireStory(progress.GetStoryId()), progress);
    Save(place, progress);
    currentBaseNode = &place.node;
}

void SceneGraphService::MarkCurrentChapterAsRead() {
    StoryProgressData& progress = userDataService.ActiveProgress();
    if (progress.GetCurrentChapterRead()) return;
    progress.SetCurrentChapterRead(true);
    progress.SaveCurrentChapterLevelNumberToGlobal();
}

}  // namespace dogear
