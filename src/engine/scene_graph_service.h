#pragma once

#include "content/story/stories_container.h"
#include "userdata/user_data_service.h"

namespace dogear {

/// Turns the saved place in the active story into the node to play.
class SceneGraphService {
public:
    SceneGraphService(UserDataService& userDataService, StoriesContainer& storiesContainer)
        : userDataService(userDataService), storiesContainer(storiesContainer) {}

    /// Moves on from a chapter that is read, and fills in and saves the ids that are empty. An unknown scene or node
    /// gives way to the first one. If there is nothing to play it throws, and leaves the saved place as it was.
    void Load();

    [[nodiscard]] BaseNode* GetCurrentNode() const { return currentBaseNode; }
    void SetCurrentNode(BaseNode* node) { currentBaseNode = node; }
    /// Null at the end of the chapter.
    [[nodiscard]] BaseNode* GetNextNode() const { return currentBaseNode ? currentBaseNode->GetNextNode() : nullptr; }

    void SetUserDataReadChapter() { MarkCurrentChapterAsRead(); }
    /// Also carries the chapter's levels into the story's count. Does nothing if it is marked read already.
    void MarkCurrentChapterAsRead();

private:
    UserDataService& userDataService;
    StoriesContainer& storiesContainer;
    BaseNode* currentBaseNode = nullptr;
};

}  // namespace dogear
