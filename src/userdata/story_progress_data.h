#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/gallery_content_data.h"
#include "userdata/game_progress_data.h"

namespace dogear {

/// The player's place and state in one story.
class StoryProgressData final : public SavedRecord {
public:
    /// Of no story yet, to be filled from a saved game.
    StoryProgressData();
    /// At the start of the story. Throws if it has no chapter.
    explicit StoryProgressData(const StoryDetailsData& storyDetails);

    /// Whether it is still as the constructor above made it: then the saved game leaves it out, and the next launch
    /// makes it again from the catalogue. Any change ends that, also one that stores the value it finds.
    [[nodiscard]] bool IsAsNew() const { return Revision() == asNewRevision; }
    /// Makes one that was read from a saved game count as new if it is just as new as `fresh`.
    void TakeForNewIfLike(const StoryProgressData& fresh);

    [[nodiscard]] const std::string& GetStoryId() const { return storyId; }
    [[nodiscard]] const std::string& GetChapterId() const { return chapterId; }
    void SetChapterId(std::string value) { Store(chapterId, std::move(value)); }
    /// Empty for the chapter's first scene.
    [[nodiscard]] const std::string& GetSceneId() const { return sceneId; }
    void SetSceneId(std::string value) { Store(sceneId, std::move(value)); }
    /// Empty for the scene's first node.
    [[nodiscard]] const std::string& GetNodeId() const { return nodeId; }
    void SetNodeId(std::string value) { Store(nodeId, std::move(value)); }
    /// The chapter was played to its end and the next one has not been opened yet.
    [[nodiscard]] bool GetCurrentChapterRead() const { return isChapterRead; }
    void SetCurrentChapterRead(bool isRead) { Store(isChapterRead, isRead); }
    [[nodiscard]] GameProgressData& GetGameProgressData() { return gameProgressData; }
    [[nodiscard]] const GameProgressData& GetGameProgressData() const { return gameProgressData; }

    [[nodiscard]] const std::string& AnalyticsLevelName() const { return gameProgressData.AnalyticsLevelName(); }
    void SetAnalyticsLevelName(std::string value) { gameProgressData.SetAnalyticsLevelName(std::move(value)); }
    /// Counted through the whole story.
    [[nodiscard]] int GetLevelNumber() const;
    /// Does nothing while the chapter is marked read: its levels are already in the story's count.
    void IncrementLevelNumber();
    void ResetChapterLevelNumber() { gameProgressData.ResetLevelNumber(); }
    /// Carries the levels finished in this chapter into the story's count.
    void SaveCurrentChapterLevelNumberToGlobal();
    /// Takes them out again.
    void ResetPreviousChapterLevelLastNumberWithCurrentChapter();

    /// Whether the key price of that chapter has been paid, which is once in the story's life.
    [[nodiscard]] bool IsChapterPaid(const StoryDetailsData& storyDetails, std::string_view chapterId) const;
    void AddPaidChapter(const StoryDetailsData& storyDetails, std::string paidChapterId);

    /// Whether the reward of that node, named by `RewardId`, has been paid, which is once in the story's life: a
    /// reward that paid again at each restart would pay without end.
    [[nodiscard]] bool IsRewardPaid(std::string_view rewardId) const;
    void AddPaidReward(std::string rewardId);
    /// Of a node in a scene of a chapter.
    [[nodiscard]] static std::string RewardId(std::string_view chapterId, std::string_view sceneId,
                                              std::string_view nodeId);

    /// Back to the first chapter with a fresh character; the wardrobe, the paid chapters and rewards stay.
    void ResetStory(const StoryDetailsData& storyDetails);
    /// To the start of that chapter.
    void ResetChapter(std::string newChapterId);

    /// For the log.
    [[nodiscard]] std::string ToString() const;

    static void VisitFields(auto& self, auto& visit) {
        visit("storyId", self.storyId);
        visit("chapterId", self.chapterId);
        visit("sceneId", self.sceneId);
        visit("nodeId", self.nodeId);
        visit("isChapterRead", self.isChapterRead);
        visit("gameProgressData", self.gameProgressData);
        visit("previousChapterLevelLastNumber", self.previousChapterLevelLastNumber);
        visit("paidChapterIds", self.paidChapterIds);
        visit("paidRewardIds", self.paidRewardIds);
    }

private:
    // Through `write` from `Change`.
    void MoveToStartOf(const auto& write, const StoryDetailsData& storyDetails);
    void MoveToStartOf(const auto& write, std::string newChapterId);
    [[nodiscard]] std::int64_t FinishedLevels() const;
    /// Writes down what a save from before the list knew only by its place.
    void SettlePaidChapters(const StoryDetailsData& storyDetails);

    SavedField<std::string> storyId;
    SavedField<std::string> chapterId;
    SavedField<std::string> sceneId;
    SavedField<std::string> nodeId;
    SavedField<bool> isChapterRead;
    GameProgressData gameProgressData;
    SavedField<int> previousChapterLevelLastNumber;
    /// None in a save from before the list: every chapter up to the saved one had been paid for to get there.
    SavedField<std::optional<std::vector<std::string>>> paidChapterIds;
    /// None until a reward is paid, so that the save of a story without one doesn't grow.
    SavedField<std::optional<std::vector<std::string>>> paidRewardIds;
    /// Not saved. None for a record read from a saved game, until it is compared with a new one.
    std::optional<std::uint64_t> asNewRevision;
};

namespace StoryProgressDataUtils {

/// Where in the story's chapters the one to show or play next stands. A read last chapter stays on itself.
[[nodiscard]] int ProgressChapterIndex(const StoryProgressData& progress, const StoryDetailsData& storyDetails);

}  // namespace StoryProgressDataUtils

}  // namespace dogear
