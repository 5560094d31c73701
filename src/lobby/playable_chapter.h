#pragma once

namespace dogear {

class StoryDetailsChapterData;
class StoryDetailsData;
class StoryProgressData;
struct LobbyServices;

/// Nothing of the story has been played since it was added or restarted.
[[nodiscard]] bool IsAtStoryStart(const StoryDetailsData& story, const StoryProgressData& progress);

/// The chapter that playing a story would open now, and what that costs.
class PlayableChapter {
public:
    PlayableChapter(const StoryDetailsData& story, const StoryProgressData& progress);

    [[nodiscard]] int Index() const { return index; }
    [[nodiscard]] const StoryDetailsChapterData& Chapter() const;
    /// How far into the story it is, counting itself, as a share of the announced chapters; 0 if none are.
    [[nodiscard]] float Progress() const;

    /// A chapter is paid for once, on moving on to it. The one that the progress stands on is never due.
    [[nodiscard]] bool IsPriceDue() const { return isPriceDue; }
    /// Takes and reports the price, if one is due. False if the wallet is short of it.
    [[nodiscard]] bool Unlock(const LobbyServices& services) const;

private:
    const StoryDetailsData& story;
    int index;
    bool isPriceDue;
};

}  // namespace dogear
