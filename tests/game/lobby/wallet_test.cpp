#include "game/lobby/lobby_game.h"
#include "widgets/wallet_view.h"

namespace dogear {
namespace {

/// The key figure of the lobby's wallet, as the player reads it once its count has come to rest.
std::string ShownKeys(Game& game) {
    game.Wait(WalletView::CountTime);
    const auto any = [](const auto&) { return true; };
    const auto* wallet = FindActive<WalletView>(game, any);
    if (!wallet) return "no wallet";
    const auto* figure = FindActive<Label>(*wallet, any);
    return figure ? figure->Text() : "no figure";
}

TEST(LobbyWallet, ShowsTheKeysOfACheckInAFreeKeyAndAChapterRestart) {
    {
        SCOPED_TRACE("check-in");
        Game game{Story({Line("Fog")})};
        LeaveToGallery(game);
        game.Tap("Bonuses");
        EXPECT_EQ(ShownKeys(game), "2");
        game.Away(86'400);
        game.Tap("Collect");
        EXPECT_EQ(ShownKeys(game), "3");
    }
    {
        SCOPED_TRACE("free key");
        Game game{Story({Line("Fog")}), Wallet{.keys = 0}};
        LeaveToGallery(game);
        EXPECT_EQ(ShownKeys(game), "0");
        game.Away(3 * 3600);
        game.Settle();
        ASSERT_EQ(game.Keys(), 1);
        EXPECT_EQ(ShownKeys(game), "1");
    }
    {
        SCOPED_TRACE("chapter restart");
        Game game{PricedFerry(1, 1), Wallet{.keys = 4}};
        game.Continue();
        game.Tap("playButtonPrice");
        game.LeaveToLobby();
        EXPECT_EQ(ShownKeys(game), "3");
        game.Tap("restartButton");
        game.Tap("Restart chapter 2");
        ASSERT_EQ(game.Keys(), 2);
        EXPECT_EQ(ShownKeys(game), "2");
    }
}

}  // namespace
}  // namespace dogear
