/*
 * Checks how a saved chapter, scene and node become the node where play begins, and what finishing
 * or restarting a chapter does to the level count. Tests write the progress, load the graphs and
 * then compare both the node and the progress, because a load may play one node and leave another
 * saved.
 */
#include "engine/scene_graph_service.h"

#include <gmock/gmock.h>

#include "support/captured_log.h"
#include "support/saved_game.h"

namespace dogear {
namespace {

struct SavedPlace : testing::Test, SavedGame {
    /// The id of the node that play begins at.
    std::string Load() {
        graphs.Load();
        return graphs.GetCurrentNode()->Id();
    }
    std::string Saved() {
        return Progress().GetChapterId() + "/" + Progress().GetSceneId() + "/" + Progress().GetNodeId();
    }

    void Save(const char* chapter, const char* scene, const char* node, bool isRead) {
        Progress().SetChapterId(chapter);
        Progress().SetSceneId(scene);
        Progress().SetNodeId(node);
        Progress().SetCurrentChapterRead(isRead);
    }

    // Clears the chapter's own count first, so that exactly `levels` belong to the chapter that is
    // then marked as read.
    void FinishChapterOf(int levels) {
        Progress().ResetChapterLevelNumber();
        for (int level = 0; level < levels; ++level) Progress().IncrementLevelNumber();
        graphs.MarkCurrentChapterAsRead();
    }

    SceneGraphService graphs{service, content.stories};
};

TEST_F(SavedPlace, ResolvesToItsNode) {
    // An empty place starts the story and is filled in. A node that its scene lacks plays
    // "inside", but the saved id stays as it was. A read chapter leads to the next one, the last
    // stays put, and an unknown chapter marked as read starts the story over.
    const struct {
        const char *chapter, *scene, *node;
        bool isRead;
        const char *played, *saved;
    } cases[] = {
        {"", "", "", false, "fog", "one/quay/fog"},
        {"one", "quay", "fork", false, "fork", "one/quay/fork"},
        {"one", "cabin", "gone", false, "inside", "one/cabin/gone"},
        {"one", "cabin", "start", false, "inside", "one/cabin/start"},
        {"one", "../two/deck", "greet", false, "greet", "one/../two/deck/greet"},
        {"one", "cabin", "inside", true, "aboard", "two/deck/aboard"},
        {"two", "deck", "aboard", true, "aboard", "two/deck/aboard"},
        {"gone", "deck", "aboard", true, "fog", "one/quay/fog"},
    };
    // All cases share one fixture, which works because Save overwrites all four values each time.
    for (const auto& place : cases) {
        Save(place.chapter, place.scene, place.node, place.isRead);
        EXPECT_EQ(Load(), place.played);
        EXPECT_EQ(Saved(), place.saved);
    }
}

TEST_F(SavedPlace, ThatLeadsNowhereFailsAndLeavesNoNode) {
    // Gives the service a current node first, so that the null below shows that the failed load
    // cleared it.
    Load();
    // The same unknown chapter starts the story over when marked as read, but unread it is an
    // error.
    Save("gone", "", "", false);
    EXPECT_THROW(graphs.Load(), std::runtime_error);
    EXPECT_EQ(graphs.GetCurrentNode(), nullptr);

    // Gives "later" a progress record, so that it doesn't fail merely for want of one.
    Data().AddStoryProgressIfNeeded(*content.gallery.GetStoryDetails("later"));
    for (const char* story : {"later", "unknown", ""}) {
        service.SetActiveStory(story);
        EXPECT_THROW(graphs.Load(), std::runtime_error) << story;
    }
}

TEST_F(SavedPlace, LevelsCountOnAcrossChaptersAndARestartTakesThemBack) {
    FinishChapterOf(10);
    service.ResetChapter("ferry", "one");
    EXPECT_EQ(Progress().GetLevelNumber(), 1);

    // The restart went back to level 1, so ten more levels make 11. Had it kept the first ten,
    // this would be 21.
    FinishChapterOf(10);
    Load();
    EXPECT_EQ(Progress().GetLevelNumber(), 11);
    EXPECT_FALSE(Progress().GetCurrentChapterRead());
}

TEST_F(SavedPlace, FinishingAFinishedStoryAgainChangesNothing) {
    Save("two", "deck", "aboard", false);
    FinishChapterOf(3);
    // A copy of everything stored, to be compared once the end has been played again with one more
    // level.
    const auto finished = preferences.texts;

    Load();
    Progress().IncrementLevelNumber();
    graphs.MarkCurrentChapterAsRead();

    EXPECT_EQ(preferences.texts, finished);
}

TEST_F(SavedPlace, AFinishedStoryAsksForAChapterAfterItsLastAndStaysWhereItEnded) {
    Save("two", "deck", "aboard", true);
    // Must be listening before the load, which is what logs the error.
    const CapturedLog log;

    EXPECT_EQ(Load(), "aboard");
    EXPECT_EQ(Saved(), "two/deck/aboard");
    EXPECT_TRUE(Progress().GetCurrentChapterRead());
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("There is no chapter after 'two'")));
}

}  // namespace
}  // namespace dogear
