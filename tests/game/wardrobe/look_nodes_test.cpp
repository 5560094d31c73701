/*
 * Checks the story nodes that change her look or the wardrobe button without the player choosing
 * it. Her outfit is settled in layers, with a forced one over a chosen one over her usual one, and
 * the first test puts all three on and takes them off from the top. The second follows the button
 * through each change, with a relaunch in between.
 */
#include "game/wardrobe/dressing.h"

namespace dogear {
namespace {

using testing::ElementsAre;

/// The whole-game tests of these types of node.
const PlaysNodeTypes played{
    {"AddToInventory", "LookNodes.AForcedOutfitWinsOverAChosenOneAndThatOverHerUsualOne"},
    {"SetForceLook", "LookNodes.AForcedOutfitWinsOverAChosenOneAndThatOverHerUsualOne"},
    {"ResetForceLook", "LookNodes.AForcedOutfitWinsOverAChosenOneAndThatOverHerUsualOne"},
    {"ResetTempLook", "LookNodes.AForcedOutfitWinsOverAChosenOneAndThatOverHerUsualOne"},
    {"SetActiveWardrobeButton", "LookNodes.TheWardrobeButtonStaysAsTheStoryLeftIt"},
};

TEST(LookNodes, AForcedOutfitWinsOverAChosenOneAndThatOverHerUsualOne) {
    Game game{Story({Creation, "{id: dress, type: Dressing, clothesData: [jumper]}",
                     "{id: force, type: SetForceLook, clothesData: gown}", Says("Forced"),
                     "{id: unforce, type: ResetForceLook}", Says("Chosen"), "{id: undress, type: ResetTempLook}",
                     Says("Usual"), "{id: again, type: Dressing}", Says("End")})};
    // Makes the raincoat and the curls her usual look, so that all three layers hold different
    // clothes: raincoat, jumper and gown.
    TapAll(game, {"hairStyleItem", "nextButton", "ChooseButton", "confirmButton"});
    // Drops the events of creation, so that the list at the end holds only what the later nodes
    // report.
    game.TakeEvents();

    game.Tap("ChooseButton");
    EXPECT_EQ(SeenLook(game), "olive gown curls-ink");
    game.Continue();
    EXPECT_EQ(SeenLook(game), "olive jumper curls-ink");
    game.Continue();
    EXPECT_EQ(SeenLook(game), "olive raincoat curls-ink");
    // The forced gown has a price of 20, yet all 65 diamonds are still there.
    EXPECT_EQ(game.Diamonds(), 65);

    // Choosing her usual outfit is no news.
    game.Continue();
    game.Tap("ChooseButton");
    // The forced gown leaves no event either, and taking the jumper off is reported as a return to
    // the raincoat.
    EXPECT_THAT(Appearances(game), ElementsAre("plot clothes jumper", "reset clothes raincoat"));
}

TEST(LookNodes, TheWardrobeButtonStaysAsTheStoryLeftIt) {
    Game game{Story({Line("Before"), WardrobeOn, Line("During"),
                     "{id: lock, type: SetActiveWardrobeButton, isActive: false}", Line("After"), Line("End")})};
    // One round for each of the first three lines. The relaunch in each shows that the state is
    // saved and not only held in memory, and the last Continue needs the line "End" to go on to.
    for (const bool isUsable : {false, true, false}) {
        game.TapInTopBar("settingsButton");
        EXPECT_EQ(static_cast<bool>(game.CanTap("wardrobeButton")), isUsable);
        game.Relaunch();
        game.TapInTopBar("settingsButton");
        EXPECT_EQ(static_cast<bool>(game.CanTap("wardrobeButton")), isUsable);
        game.Continue();
    }
}

}  // namespace
}  // namespace dogear
