/*
 * Puts the story into two states that it can't play, a node without a state and a scene without
 * nodes, and checks that each is logged once and leaves the player able to go on or leave.
 */
#include "support/game.h"

namespace dogear {
namespace {

using testing::ElementsAre;

/// The whole-game tests of these types of node.
const PlaysNodeTypes played{
    {"Initial", "StateMachine.ANodeWithoutAStateIsLoggedAndTheNextTapGoesOnAfterIt"},
};

TEST(StateMachine, ANodeWithoutAStateIsLoggedAndTheNextTapGoesOnAfterIt) {
    Game game{Story({Line("Fog"), "{id: stray, type: Initial}", Line("Rain")})};
    game.Continue();
    EXPECT_THAT(game.TakeErrors(), ElementsAre("GameStateMachine: SetNode: There is no state for node 'InitialNode'"));
    EXPECT_TRUE(game.Shows("Fog"));
    // The progress stays on the last line that could be played, yet the next tap goes on behind
    // the stray node and not into it again.
    EXPECT_EQ(game.Progress().GetNodeId(), "Fog");

    game.Continue();
    EXPECT_TRUE(game.Shows("Rain"));
}

TEST(StateMachine, AFailedEntryIsLoggedOnceAndThePlayerCanStillLeave) {
    Game game{Chapters({{.nodes = {Line("Fog"), "{id: jump, type: NextScene, nextSceneGraph: later}"},
                         .laterNodes = {Line("Rain")}}})};
    // No content folder loads like this.
    SceneGraph& later =
        *game.Services().storiesContainer.RequireStory("ferry").GetFirstChapter().GetSceneGraph("later");
    // Emptied in memory after loading, so the jump is entered and then fails for want of a root
    // node. The progress keeps the jump itself, in the scene it started from.
    later.SetNodes({});

    game.Continue(2);
    EXPECT_THAT(game.TakeErrors(), ElementsAre("SafeEnter: Exception in 'NextSceneState'. Exception 'runtime_error: "
                                               "SceneGraph(later) has no root node',"
                                               "message 'SceneGraph(later) has no root node'"));
    EXPECT_EQ(game.Progress().GetSceneId(), "main");
    EXPECT_EQ(game.Progress().GetNodeId(), "jump");
    game.LeaveToLobby();
    EXPECT_EQ(game.SceneName(), "LobbyScene");
}

}  // namespace
}  // namespace dogear
