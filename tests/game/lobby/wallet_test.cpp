#include <regex>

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

TEST(LobbyWallet, ItsFreeKeyCountdownReadsAsThePopupsDoOnEveryFrame) {
    Game game{PricedFerry(1, 1), Wallet{.keys = 1}};
    game.Continue();
    // The last key opens the second chapter, and the wait begins in the story, at no whole second of the lobby's.
    game.Tap("playButtonPrice");
    game.Wait(0.3);
    game.Continue();
    game.Wait(0.5);
    game.Tap("playButtonPrice");
    ASSERT_TRUE(game.Shows("Free key in"));

    // Over two turns of the second, and again once she has been away, when both take up the wait anew.
    const std::regex clock{R"(\d\d:\d\d:\d\d)"};
    for (const double away : {0.0, 60.4}) {
        if (away > 0) game.Away(away);
        for (int frame = 0; frame < 150; ++frame) {
            std::vector<std::string> countdowns;
            std::ranges::copy_if(game.Read().texts, std::back_inserter(countdowns),
                                 [&](const std::string& text) { return std::regex_match(text, clock); });
            ASSERT_EQ(countdowns.size(), 2);
            ASSERT_EQ(countdowns[0], countdowns[1]) << "on frame " << frame << ", after " << away << " s away";
            game.Wait(Pilot::FrameSeconds);
        }
    }
}

}  // namespace
}  // namespace dogear
