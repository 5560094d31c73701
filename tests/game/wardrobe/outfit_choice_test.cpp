/*
 * Checks the story's outfit choice: what it lists, what it charges, which branch it takes and how
 * it can be left. The shared story offers the gown beside her own raincoat and names one line for
 * each outcome, so the text that follows shows which branch was taken.
 */
#include "game/wardrobe/dressing.h"

namespace dogear {
namespace {

using testing::ElementsAre;

/// The whole-game tests of these types of node.
const PlaysNodeTypes played{
    {"Dressing", "OutfitChoice.ABoughtOutfitTakesThePaidBranchAndIsPaidForOnce"},
};

TestContent GownOrNot() {
    return Story({"{id: dress, type: Dressing, clothesData: [gown], freeOutput: Plain, paidOutput: Dazzling}",
                  Says("Plain"), Says("Dazzling"), Line("End")});
}

TEST(OutfitChoice, ABoughtOutfitTakesThePaidBranchAndIsPaidForOnce) {
    // Exactly the price of the gown, so a second charge could not be met.
    Game game{GownOrNot(), {.diamonds = 20}};
    ASSERT_TRUE(game.TryTap("paidApplyButton"));
    EXPECT_FALSE(game.TryTap("paidApplyButton"));
    game.Settle();
    EXPECT_TRUE(game.Shows("Dazzling"));
    EXPECT_EQ(game.Diamonds(), 0);
    EXPECT_THAT(Appearances(game), ElementsAre("plot clothes gown"));

    game.Relaunch();
    EXPECT_EQ(SeenLook(game), "olive gown bob-ink");

    // Starting over keeps what she has bought. The gown now goes by the plain button with 0
    // diamonds left, and still leads to the paid branch.
    game.LeaveToLobby();
    TapAll(game, {"restartButton", "acceptButton"});
    ReturnToStory(game);
    game.Tap("ChooseButton");
    EXPECT_TRUE(game.Shows("Dazzling"));
}

TEST(OutfitChoice, WithoutTheDiamondsSheGoesOnInHerOwnClothes) {
    // One diamond short of the price of 20.
    Game game{GownOrNot(), {.diamonds = 19}};
    EXPECT_TRUE(game.Shows("19"));
    game.Tap("paidApplyButton");
    EXPECT_TRUE(game.Shows("Evening gown"));
    // The refused purchase leaves the page open and saves no chosen outfit.
    EXPECT_FALSE(game.Progress().GetGameProgressData().TempLook().GetIsSet());

    game.Tap("nextButton");
    // The balance is shown beside the priced gown, but not beside the raincoat, which is free.
    EXPECT_FALSE(game.Shows("19"));
    game.Tap("ChooseButton");
    EXPECT_TRUE(game.Shows("Plain"));
    EXPECT_EQ(SeenLook(game), "olive raincoat bob-ink");
    EXPECT_EQ(game.Diamonds(), 19);
}

TEST(OutfitChoice, HerOwnOutfitIsListedOnceAndOnlyIfAskedFor) {
    // Each list ends with its first name again, which proves that the arrows wrap round and that
    // nothing more is listed. Her raincoat is added last, unless the node lists it already or
    // leaves her clothes out.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"clothesData: [jumper, gown]", {"Jumper", "Evening gown", "Raincoat", "Jumper"}},
        {"clothesData: [raincoat, jumper]", {"Raincoat", "Jumper", "Raincoat", "Jumper"}},
        {"clothesData: [jumper], includePlayerClothes: false", {"Jumper", "Jumper"}},
    };
    for (const auto& [fields, names] : cases) {
        Game game{Story({"{id: dress, type: Dressing, " + fields + "}"})};
        for (const std::string& name : names) {
            EXPECT_TRUE(game.Shows(name)) << fields;
            game.Tap("nextButton");
        }
    }
}

TEST(OutfitChoice, ASlideDoesNotReachIntoTheNextChoice) {
    Game game{Story({"{id: first, type: Dressing, clothesData: [jumper]}",
                     "{id: second, type: Dressing, clothesData: [raincoat, gown]}"})};
    ASSERT_TRUE(game.TryTap("nextButton"));
    // The slide towards the raincoat is still under way, so the jumper, which the page names, is
    // what gets chosen. The second choice must then open on its own first item with its arrows on,
    // untouched by the unfinished slide.
    game.Tap("ChooseButton");
    EXPECT_EQ(game.Progress().GetGameProgressData().TempLook().GetClothesId(), "jumper");
    EXPECT_TRUE(game.Shows("Raincoat"));
    EXPECT_TRUE(game.CanTap("nextButton"));
}

TEST(OutfitChoice, TheCrossLeavesEvenInMidSlideAndTheChoiceWaits) {
    Game game{GownOrNot()};
    ASSERT_TRUE(game.TryTap("nextButton"));
    game.Tap("crossButton");
    EXPECT_EQ(game.SceneName(), "LobbyScene");
    // Nothing was chosen, so the story is still at this node and opens it afresh on the gown, its
    // first item.
    ReturnToStory(game);
    EXPECT_TRUE(game.Shows("Evening gown"));
}

}  // namespace
}  // namespace dogear
