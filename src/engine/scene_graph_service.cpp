#include "engine/scene_graph_service.h"

#include <stdexcept>

namespace dogear {
namespace {

template <class Found>
Found& Require(Found* found, const std::string& what, const StoryProgressData& progress) {
    if (!found)
        throw std::runtime_error("SceneGraphService, Load: There is no " + what + " for " + progress.ToString());
    return *found;
}

void OpenChapter(const ChapterData& chapter, StoryProgressData& progress) {
    progress.SetCurrentChapterRead(false);
    progress.SetChapterId(chapter.Id());
    progress.SetSceneId({});
    progress.SetNodeId({});
    progress.ResetChapterLevelNumber();
}

const ChapterData& GetChapterData(const StoryData& story, StoryProgressData& progress) {
    if (progress.GetChapterId().empty()) progress.SetChapterId(story.GetFirstChapter().Id());
    if (progress.GetCurrentChapterRead()) {
        if (const auto* next = story.GetNextChapter(progress.GetChapterId())) OpenChapter(*next, progress);
    }
    return Require(story.GetChapter(progress.GetChapterId()), "chapter", progress);
}

const SceneGraph& GetSceneGraph(const ChapterData& chapter, StoryProgressData& progress) {
    const SceneGraph& first = Require(chapter.GetFirstScene(), "scene", progress);
    if (progress.GetSceneId().empty()) progress.SetSceneId(first.Id());
    const SceneGraph* saved = chapter.GetSceneGraph(progress.GetSceneId());
    return saved ? *saved : first;
}

BaseNode& GetNode(const SceneGraph& scene, StoryProgressData& progress) {
    const auto root = [&]() -> BaseNode& { return Require(scene.GetRootNode(), "root node", progress); };
    if (progress.GetNodeId().empty()) progress.SetNodeId(root().Id());
    BaseNode* saved = scene.GetNode(progress.GetNodeId());
    // An edited story may have given a saved id to its `InitialNode`, which can't be played.
    return saved && !dynamic_cast<InitialNode*>(saved) ? *saved : root();
}

}  // namespace

void SceneGraphService::Load() {
    currentBaseNode = nullptr;
    StoryProgressData& progress = userDataService.ActiveProgress();
    const StoryData& story = storiesContainer.RequireStory(progress.GetStoryId());
    currentBaseNode = &GetNode(GetSceneGraph(GetChapterData(story, progress), progress), progress);
}

void SceneGraphService::MarkCurrentChapterAsRead() {
    StoryProgressData& progress = userDataService.ActiveProgress();
    if (progress.GetCurrentChapterRead()) return;
    progress.SetCurrentChapterRead(true);
    progress.SaveCurrentChapterLevelNumberToGlobal();
}

}  // namespace dogear
