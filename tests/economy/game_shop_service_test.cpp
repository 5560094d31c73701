/*
 * Checks that a purchase for diamonds takes its price once and is reported as one analytics event.
 * The wallet starts with 65 diamonds, and each test first tries a price of 66, so finding a single
 * event also shows that a refusal reports nothing.
 */
#include "economy/game_shop_service.h"

#include <gmock/gmock.h>

#include "content/graph/view_nodes.h"
#include "support/economy_run.h"
#include "userdata/inventory_service.h"

namespace dogear {
namespace {

using namespace testing;

struct GameShop : Test {
    GameShop() { run.userDataService.SetActiveStory(run.Choose("ferry").GetStoryId()); }

    // Expects the whole history of the run to be this one purchase, with the price as a negative
    // value. The assertion on the count guards the indexing, but leaves only this helper, not the
    // test.
    void ExpectOnePurchase(const char* category, const char* itemId, int price) {
        EXPECT_EQ(run.Wallet().GetDiamonds(), 65 - price);
        ASSERT_EQ(run.events.size(), 1);
        EXPECT_EQ(run.events[0].name, "hard_currency");
        EXPECT_EQ(run.events[0].data["category"], category);
        EXPECT_EQ(run.events[0].data["item_id"], itemId);
        EXPECT_EQ(run.events[0].data["value"], -price);
        EXPECT_EQ(run.events[0].data["hard_balance"], 65 - price);
    }

    // The order matters, since members are built as declared and each of the later ones is given
    // earlier ones.
    Phone phone;
    EconomyRun run{phone};
    StoriesContainer stories;
    InventoryService inventory{run.userDataService, stories};
    GameShopService shop{inventory, run.bonuses, run.analytics, run.shop};
};

TEST_F(GameShop, AnOutfitIsPaidForOnceJoinsTheWardrobeAndCountsForTheBonus) {
    ClothesData gown({.id = "gown", .price = 66});
    ClothesData coat({.id = "coat", .price = 20});
    EXPECT_FALSE(shop.Buy(gown));
    EXPECT_TRUE(shop.Buy(coat));
    // Refused because it is owned already: the 45 diamonds left would pay for it again.
    EXPECT_FALSE(shop.Buy(coat));

    ExpectOnePurchase("buy_clothes", "coat", 20);
    // Compares addresses, so the inventory must hold this very coat and not a copy.
    EXPECT_THAT(inventory.GetClothes(), ElementsAre(&coat));
    EXPECT_TRUE(inventory.GetGameInventoryData().GetClothes().at(0).GetIsBought());
    EXPECT_TRUE(run.bonuses.PurchaseOutfitTracker.IsReadyToCollect());
}

TEST_F(GameShop, APremiumAnswerMayTakeTheLastDiamond) {
    EXPECT_FALSE(shop.BuyInteractiveAnswer(InteractiveData("Stay", 66, "stay"), "quay"));
    // The price equals the balance, which is enough and leaves 0. The event's item joins the place
    // and the answer's id.
    EXPECT_TRUE(shop.BuyInteractiveAnswer(InteractiveData("Follow her", 65, "follow"), "quay"));
    ExpectOnePurchase("level_option", "quay:follow", 65);
}

}  // namespace
}  // namespace dogear
