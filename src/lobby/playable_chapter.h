#pragma once

namespace dogear {

class StoryDetailsChapterData;
class StoryDetailsData;
class StoryProgressData;
struct LobbyServices;

/// The progress stands on the story's first chapter, begun or not.
[[nodiscard]] bool IsProgressFirstChapter(const StoryDetailsData& story, const StoryProgressData& progress);
/// Nothing of the story has been played since it was added or restarted.
[[nodiscard]] bool IsAtStoryStart(const StoryDetailsData& story, const StoryProgressData& progress);

/// The chapter that playing a story would open now, and what that costs.
class PlayableChapter {
public:
    PlayableChapter(const StoryDetailsData& story, StoryProgressData& progress);

    [[nodiscard]] int Index() const { return index; }
    [[nodiscard]] const StoryDetailsChapterData& Chapter() const;
    /// The chapters up to this one, as a share of those announced, which may be more than those listed; 0 if none
    /// are announced.
    [[nodiscard]] float Progress() const;
    /// Its last chapter has been read, so playing opens nothing: the chapter is the read one, kept for the restart.
    [[nodiscard]] bool IsStoryFinished() const { return isStoryFinished; }

    /// A chapter is paid for once, on moving on to it, and stays paid when the story is restarted. The one that the
    /// progress stands on is never due.
    [[nodiscard]] bool IsPriceDue() const { return isPriceDue; }
    /// Takes and reports the price, if one is due, and writes the chapter down as paid. False if the wallet is short
    /// of it.
    [[nodiscard]] bool Unlock(const LobbyServices& services) const;

private:
    const StoryDetailsData& story;
    StoryProgressData& progress;
    int index;
    bool isStoryFinished;
    bool isPriceDue;
};

}  // namespace dogear
