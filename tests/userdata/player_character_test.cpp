/*
 * Checks what the player character looks like and owns, given what the saved game holds. The
 * fixture puts a player service and an inventory service over one saved game and one set of
 * stories. A test changes the saved game through InStory, calls UpdateData or Prepare so that a
 * service takes the change in, and then compares picture paths, items and logged lines.
 */
#include <gmock/gmock.h>

#include "support/captured_log.h"
#include "support/saved_game.h"
#include "userdata/inventory_service.h"
#include "userdata/player_data_service.h"

namespace dogear {
namespace {

using testing::ElementsAre;

struct PlayerCharacter : testing::Test, SavedGame {
    // The members are built before this body runs, so log is already there while Load works.
    PlayerCharacter() { players.Load(); }

    PlayerData& Player() const { return players.GetPlayerData(); }

    void SaveLook(const std::string& race, const std::string& hair, const std::string& color,
                  const std::string& clothes) {
        InStory().SetRaceId(race);
        InStory().GetDefaultLook().SetHairStyleId(hair);
        InStory().GetDefaultLook().SetHairColorId(color);
        InStory().GetDefaultLook().SetClothesId(clothes);
        players.UpdateData();
    }

    void ExpectLook(const std::string& face, const std::string& hair, const std::string& clothes) const {
        EXPECT_EQ(Player().GetEmotionSprite(EmotionType::Neutral).path, folder.Picture(face));
        EXPECT_EQ(Player().HairSprite().path, folder.Picture(hair));
        EXPECT_EQ(Player().ClothesSprite().path, folder.Picture(clothes));
    }

    PlayerDataService players{service, content.stories};
    InventoryService inventory{service, content.stories};
    CapturedLog log;
};

TEST_F(PlayerCharacter, WearsWhatIsSavedAndStartsAfreshWithARestartedStory) {
    EXPECT_EQ(Player().Name(), "");
    ExpectLook("olive", "ink", "coat");

    SaveLook("White", "bob", "Color3", "gown");
    ExpectLook("fair", "rust", "gown");
    EXPECT_FALSE(Player().GetEmotionSprite(EmotionType::Sad));
    EXPECT_THAT(log.errors, ElementsAre("CharacterData-, GetEmotionSprite: There is no data for emotion Sad"));

    service.ResetStory(Details());
    // A second service loads the restarted story, while ExpectLook still reads through the
    // fixture's players.
    PlayerDataService(service, content.stories).Load();
    ExpectLook("olive", "ink", "coat");
}

TEST_F(PlayerCharacter, TheForcedLookWinsOverTheTemporaryOneAndThatOverHerOwn) {
    SaveLook("", "", "", "coat");
    InStory().TempLook().SetClothesId("gown");
    InStory().ForceLook().SetClothesId("coat");
    // Her own clothes and the forced ones are both the coat, so the temporary gown tells the cases
    // apart: it shows in the second row and loses to the forced coat in the first.
    const std::tuple<bool, bool, const char*> cases[] = {
        {true, true, "coat"}, {true, false, "gown"}, {false, false, "coat"}};
    for (const auto& [isTemporary, isForced, clothes] : cases) {
        InStory().TempLook().SetIsSet(isTemporary);
        InStory().ForceLook().SetIsSet(isForced);
        players.UpdateData();
        ExpectLook("olive", "ink", clothes);
    }
}

TEST_F(PlayerCharacter, KeepsHerItemsWhenTheSavedOnesAreGone) {
    SaveLook("White", "bob", "Color3", "gown");
    // None of the three ids is found: the race differs from White in its case alone. Each failed
    // lookup leaves the item from the call before.
    SaveLook("white", "bob", "Color4", "cape");

    ExpectLook("fair", "rust", "gown");
    EXPECT_THAT(log.errors, testing::Each("RaceData, CompareId: Can't parse id 'white' to Race enum"));
    EXPECT_THAT(log.warnings, ElementsAre("PlayerItemsContainer, GetRaceData: There is no race with id 'white'",
                                          "PlayerItemsContainer, GetHairData: There is no hair color with id 'Color4'",
                                          "PlayerItemsContainer, GetClothesData: There is no clothes with id 'cape'"));
}

TEST_F(PlayerCharacter, HerWardrobeComesFromTheSavedGameAndGrowsWithoutDoubles) {
    GameInventoryData& saved = InStory().GetInventoryData();
    // The story has no such clothes, so they are logged and left out of her wardrobe, but the
    // saved entry stays and is one of the three counted at the end.
    saved.AddClothes("cape", true);
    saved.AddClothes("coat", true);
    saved.AddHair("bob", true, "Color3");
    inventory.Prepare();

    PlayerItemsContainer& items = inventory.GetItemsContainer();
    ClothesData* coat = items.GetClothesData("coat");
    ClothesData* gown = items.GetClothesData("gown");
    EXPECT_THAT(log.errors, ElementsAre("InventoryService: There is no clothes data with id 'cape'"));
    EXPECT_TRUE(coat->IsBought());
    EXPECT_FALSE(gown->IsBought());
    EXPECT_FALSE(inventory.GetHairs().at(0)->Colors()[0].IsBought());
    EXPECT_TRUE(inventory.GetHairs().at(0)->Colors()[1].IsBought());

    // The gown is added unbought, then again once bought. The second call saves once and leaves a
    // single entry, so cape, coat and gown make three.
    inventory.AddItem(gown);
    gown->SetIsBought(true);
    EXPECT_EQ(SavesOf([&] { inventory.AddItem(gown); }), 1);
    EXPECT_EQ(SavesOf([&] { inventory.AddItem(items.GetRaceData("White")); }), 0);
    EXPECT_THAT(inventory.GetClothes(), ElementsAre(coat, gown));
    ASSERT_EQ(saved.GetClothes().size(), 3U);
    EXPECT_TRUE(saved.GetClothes().back().GetIsBought());
}

}  // namespace
}  // namespace dogear
