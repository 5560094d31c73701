/*
 * Keeps the player's place in a story, the count of levels and what has been paid for. The level
 * number of the story is the current chapter's number, held in the enclosed game progress, plus a
 * count carried over from chapters before. Paid chapters come from a list or, in a record without
 * one, from the place reached, so a story restart writes the list down before it moves that place.
 */
#include "userdata/story_progress_data.h"

#include <fmt/core.h>

#include <algorithm>

#include "userdata/saturating_add.h"
#include "userdata/user_data_json.h"

namespace dogear {

StoryProgressData::StoryProgressData() {
    Enclose(gameProgressData);
}

StoryProgressData::StoryProgressData(const StoryDetailsData& storyDetails) : StoryProgressData() {
    Change([&](const auto& write) {
        MoveToStartOf(write, storyDetails);
        // An empty list, not none: with none, `IsChapterPaid` would take the first chapter for
        // paid.
        write(paidChapterIds).emplace();
    });
    // Taken last, because the change above raises the revision.
    asNewRevision = Revision();
}

void StoryProgressData::TakeForNewIfLike(const StoryProgressData& fresh) {
    // Compares the written text, so just what would be saved counts.
    if (WriteStoryProgress(*this) == WriteStoryProgress(fresh)) asNewRevision = Revision();
}

int StoryProgressData::GetLevelNumber() const {
    return SaturatingAdd(gameProgressData.GetLevelNumber(), previousChapterLevelLastNumber);
}

void StoryProgressData::IncrementLevelNumber() {
    if (!isChapterRead) gameProgressData.IncrementLevelNumber();
}

void StoryProgressData::SaveCurrentChapterLevelNumberToGlobal() {
    // With 12 carried and the chapter at level 5, four levels are finished and 16 are carried.
    // Once the chapter's number is back at 1, the story's is 17, as before.
    Store(previousChapterLevelLastNumber, SaturatingAdd(previousChapterLevelLastNumber, FinishedLevels()));
}

void StoryProgressData::ResetPreviousChapterLevelLastNumberWithCurrentChapter() {
    Store(previousChapterLevelLastNumber, SaturatingAdd(previousChapterLevelLastNumber, -FinishedLevels()));
}

bool StoryProgressData::IsChapterPaid(const StoryDetailsData& storyDetails, std::string_view chapterId) const {
    if (const auto& paid = *paidChapterIds) return std::ranges::find(*paid, chapterId) != paid->end();
    const int index = storyDetails.ChapterIndex(chapterId);
    // With the saved chapter at index 2, those at 0, 1 and 2 count as paid. A negative index on
    // either side gives false.
    return index >= 0 && index <= storyDetails.ChapterIndex(*this->chapterId);
}

void StoryProgressData::AddPaidChapter(const StoryDetailsData& storyDetails, std::string paidChapterId) {
    // Makes sure that there is a list, which the edit below opens without a check.
    SettlePaidChapters(storyDetails);
    Change([&](const auto& write) {
        auto& paid = *write(paidChapterIds);
        if (std::ranges::find(paid, paidChapterId) == paid.end()) paid.push_back(std::move(paidChapterId));
    });
}

bool StoryProgressData::IsRewardPaid(std::string_view rewardId) const {
    const auto& paid = *paidRewardIds;
    return paid && std::ranges::find(*paid, rewardId) != paid->end();
}

void StoryProgressData::AddPaidReward(std::string rewardId) {
    // A repeated reward reports no change.
    if (IsRewardPaid(rewardId)) return;
    Change([&](const auto& write) {
        auto& paid = write(paidRewardIds);
        if (!paid) paid.emplace();
        paid->push_back(std::move(rewardId));
    });
}

std::string StoryProgressData::RewardId(std::string_view chapterId, std::string_view sceneId, std::string_view nodeId) {
    return fmt::format("{}/{}/{}", chapterId, sceneId, nodeId);
}

void StoryProgressData::ResetStory(const StoryDetailsData& storyDetails) {
    // Before the move, since the chapters paid for are worked out from the old place.
    SettlePaidChapters(storyDetails);
    Change([&](const auto& write) { MoveToStartOf(write, storyDetails); });
    gameProgressData.ResetAllExceptItems();
}

void StoryProgressData::ResetChapter(std::string newChapterId) {
    // Before the game progress is reset: at level 1 no level counts as finished, and nothing would
    // be taken out.
    if (isChapterRead) ResetPreviousChapterLevelLastNumberWithCurrentChapter();
    Change([&](const auto& write) { MoveToStartOf(write, std::move(newChapterId)); });
    gameProgressData.ResetChapter();
}

std::string StoryProgressData::ToString() const {
    return fmt::format(
        "StoryProgressData: storyId '{}', chapterId '{}', sceneId '{}', nodeId '{}', gameProgressData '{}'", *storyId,
        *chapterId, *sceneId, *nodeId, "GameProgressData");
}

void StoryProgressData::MoveToStartOf(const auto& write, const StoryDetailsData& storyDetails) {
    MoveToStartOf(write, storyDetails.Chapters().at(0).Id());
    write(storyId) = storyDetails.Id();
    write(previousChapterLevelLastNumber) = 0;
}

void StoryProgressData::MoveToStartOf(const auto& write, std::string newChapterId) {
    write(chapterId) = std::move(newChapterId);
    write(sceneId).clear();
    write(nodeId).clear();
    write(isChapterRead) = false;
}

void StoryProgressData::SettlePaidChapters(const StoryDetailsData& storyDetails) {
    if (*paidChapterIds) return;
    std::vector<std::string> paid;
    for (const auto& chapter : storyDetails.Chapters()) {
        if (IsChapterPaid(storyDetails, chapter.Id())) paid.push_back(chapter.Id());
    }
    // Stored after the loop, because `IsChapterPaid` goes by the place only while there is no
    // list.
    Store(paidChapterIds, std::move(paid));
}

std::int64_t StoryProgressData::FinishedLevels() const {
    // In 64 bits, so that neither this subtraction nor a caller's minus sign can overflow,
    // whatever level was saved.
    return std::int64_t{gameProgressData.GetLevelNumber()} - 1;
}

int StoryProgressDataUtils::ProgressChapterIndex(const StoryProgressData& progress,
                                                 const StoryDetailsData& storyDetails) {
    const int index = storyDetails.ChapterIndex(progress.GetChapterId()) + (progress.GetCurrentChapterRead() ? 1 : 0);
    // Of five chapters, a read last one gives 5, cut to 4. A negative index becomes 0, but a story
    // without chapters gives -1.
    return std::min(std::max(index, 0), static_cast<int>(storyDetails.Chapters().size()) - 1);
}

}  // namespace dogear
