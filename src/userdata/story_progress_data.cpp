#include "userdata/story_progress_data.h"

#include <fmt/core.h>

#include <algorithm>

#include "userdata/saturating_add.h"

namespace dogear {

StoryProgressData::StoryProgressData() {
    Enclose(gameProgressData);
}

StoryProgressData::StoryProgressData(const StoryDetailsData& storyDetails) : StoryProgressData() {
    MoveToStartOf(storyDetails);
}

int StoryProgressData::GetLevelNumber() const {
    return SaturatingAdd(gameProgressData.GetLevelNumber(), previousChapterLevelLastNumber);
}

void StoryProgressData::IncrementLevelNumber() {
    if (!isChapterRead) gameProgressData.IncrementLevelNumber();
}

void StoryProgressData::SaveCurrentChapterLevelNumberToGlobal() {
    Store(previousChapterLevelLastNumber, SaturatingAdd(previousChapterLevelLastNumber, FinishedLevels()));
}

void StoryProgressData::ResetPreviousChapterLevelLastNumberWithCurrentChapter() {
    Store(previousChapterLevelLastNumber, SaturatingAdd(previousChapterLevelLastNumber, -FinishedLevels()));
}

void StoryProgressData::ResetStory(const StoryDetailsData& storyDetails) {
    MoveToStartOf(storyDetails);
    gameProgressData.ResetAllExceptItems();
    MarkChanged();
}

void StoryProgressData::ResetChapter(std::string newChapterId) {
    if (isChapterRead) ResetPreviousChapterLevelLastNumberWithCurrentChapter();
    MoveToStartOf(std::move(newChapterId));
    gameProgressData.ResetChapter();
    MarkChanged();
}

std::string StoryProgressData::ToString() const {
    return fmt::format(
        "StoryProgressData: storyId '{}', chapterId '{}', sceneId '{}', nodeId '{}', gameProgressData '{}'", storyId,
        chapterId, sceneId, nodeId, "GameProgressData");
}

void StoryProgressData::MoveToStartOf(const StoryDetailsData& storyDetails) {
    MoveToStartOf(storyDetails.Chapters().at(0).Id());
    storyId = storyDetails.Id();
    previousChapterLevelLastNumber = 0;
}

void StoryProgressData::MoveToStartOf(std::string newChapterId) {
    chapterId = std::move(newChapterId);
    sceneId.clear();
    nodeId.clear();
    isChapterRead = false;
}

std::int64_t StoryProgressData::FinishedLevels() const {
    return std::int64_t{gameProgressData.GetLevelNumber()} - 1;
}

int StoryProgressDataUtils::ProgressChapterIndex(const StoryProgressData& progress,
                                                 const StoryDetailsData& storyDetails) {
    const int index = storyDetails.ChapterIndex(progress.GetChapterId()) + (progress.GetCurrentChapterRead() ? 1 : 0);
    return std::min(std::max(index, 0), static_cast<int>(storyDetails.Chapters().size()) - 1);
}

}  // namespace dogear
