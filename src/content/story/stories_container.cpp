/*
 * Runs a story's loader at the first request and keeps the result for as long as the container
 * lives.
 */
#include "content/story/stories_container.h"

#include <stdexcept>
#include <utility>

namespace dogear {

void StoriesContainer::Add(std::string storyId, Loader load) {
    stories.emplace(std::move(storyId), Entry{std::move(load)});
}

StoryData* StoriesContainer::GetStory(const std::string& storyId) {
    const auto found = stories.find(storyId);
    if (found == stories.end()) return nullptr;
    Entry& entry = found->second;
    // The loader is emptied before it runs, so a story that fails to load isn't tried again: the
    // second request finds no loader and gives null.
    if (entry.load) entry.story = std::exchange(entry.load, nullptr)();
    return entry.story.get();
}

StoryData& StoriesContainer::RequireStory(const std::string& storyId) {
    StoryData* story = GetStory(storyId);
    if (!story) throw std::runtime_error("StoriesContainer, RequireStory: Can't play story '" + storyId + "'");
    return *story;
}

}  // namespace dogear
