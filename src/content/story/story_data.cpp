/*
 * Finds scenes and chapters by id, and the chapter to read next. The pointers it gives lead to
 * what the story owns, and last no longer than that.
 */
#include "content/story/story_data.h"

#include "content/find_first.h"
#include "platform/core/log.h"

namespace dogear {

SceneGraph* ChapterData::GetSceneGraph(std::string_view sceneId) const {
    const auto* scene = FindFirst(scenes, sceneId, &SceneGraph::Id);
    return scene ? scene->get() : nullptr;
}

SceneGraph* ChapterData::GetFirstScene() const {
    return scenes.empty() ? nullptr : scenes.front().get();
}

int ChapterData::NodeCount() const {
    int count = 0;
    for (const auto& scene : scenes) count += scene->NodeCount();
    return count;
}

const ChapterData* StoryData::GetChapter(std::string_view chapterId) const {
    return FindFirst(fields.chapters, chapterId, &ChapterData::Id);
}

const ChapterData* StoryData::GetNextChapter(std::string_view chapterId) const {
    const ChapterData* chapter = GetChapter(chapterId);
    if (!chapter) return &GetFirstChapter();
    // Chapters lie side by side in one vector, so the next is one step on: of three, the second
    // gives the third, and the third goes on to the error.
    if (chapter != &fields.chapters.back()) return chapter + 1;
    Log::Error("StoryData, GetNextChapter: There is no chapter after '{}'", chapterId);
    return nullptr;
}

}  // namespace dogear
