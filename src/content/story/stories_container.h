#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "content/story/story_data.h"

namespace dogear {

/// The stories by id. Each is read when it is first asked for, and then stays for the run.
class StoriesContainer {
public:
    /// Gives null for a story that can't be played.
    using Loader = std::function<std::unique_ptr<StoryData>()>;

    /// Of two stories with one id the first stays.
    void Add(std::string storyId, Loader load);

    /// Null if there is no such story, or if it can't be played; the log then has its mistakes, once.
    [[nodiscard]] StoryData* GetStory(const std::string& storyId);
    /// For the game scene, which can't do without it: throws where `GetStory` gives null.
    [[nodiscard]] StoryData& RequireStory(const std::string& storyId);

private:
    struct Entry {
        /// Empty once it has been called.
        Loader load;
        std::unique_ptr<StoryData> story;
    };

    std::map<std::string, Entry> stories;
};

}  // namespace dogear
