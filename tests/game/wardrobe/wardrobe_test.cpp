#include "game/wardrobe/dressing.h"
#include "widgets/theme.h"

namespace dogear {
namespace {

/// From the tap past the first line to the top bar that the story then brings out. A tap goes on only while the bar
/// is away, so the wardrobe opens this long after the tap at the soonest.
constexpr double BarOut = 0.3;

/// With a full wardrobe, and the top bar coming out once the player taps past the first line.
TestContent AfterTheGift(std::vector<std::string> nodes) {
    nodes.insert(nodes.begin(), {Gift, WardrobeOn, Line("Ready"), "{id: bar, type: ShowTopPanel, isShow: true}"});
    return Story(std::move(nodes));
}

/// Taps past the first line, and waits until that much after the bar is out.
void TapOnAndWait(Game& game, double seconds) {
    ASSERT_TRUE(game.TryTap("continueButton"));
    game.Wait(BarOut - 2 * Pilot::FrameSeconds + seconds);  // The tap took two frames.
}

void OpenWardrobeAfter(Game& game, double seconds) {
    TapOnAndWait(game, seconds);
    ASSERT_TRUE(game.TryTap("wardrobeButton"));
}

std::vector<std::string> Controls(Game& game) {
    std::vector<std::string> names;
    for (const ReachableControl& control : game.Read().controls) names.push_back(control.name);
    return names;
}

TEST(Wardrobe, HerWaitingLineComesBackInTheNewLook) {
    Game game{Story({Gift, WardrobeOn, Says("Hello"), Says("Again")})};
    game.TapInTopBar("wardrobeButton");
    EXPECT_FALSE(game.Shows("Hello"));
    EXPECT_FALSE(game.CanTap("raceItem"));
    TapAll(game, {"nextButton", "hairColorItem", "nextButton", "clothesItem", "previousButton", "paidApplyButton"});

    // The second half of a double tap does not skip the line.
    ASSERT_TRUE(game.TryTap("confirmButton"));
    game.Wait(0.2);
    EXPECT_THAT(Controls(game), testing::IsEmpty());
    game.Settle();
    EXPECT_TRUE(game.Shows("Hello"));
    EXPECT_EQ(SeenLook(game), "olive gown curls-copper");
    EXPECT_TRUE(game.CanTap("backButton"));
    EXPECT_TRUE(Appearances(game).empty());
    game.Continue();
    EXPECT_TRUE(game.Shows("Again"));

    // It opens on what she wears, so confirming without browsing changes and costs nothing.
    game.Relaunch();
    game.TapInTopBar("wardrobeButton");
    EXPECT_TRUE(game.Shows("Curls"));
    game.Tap("hairColorItem");
    EXPECT_TRUE(game.Shows("Copper"));
    TapAll(game, {"ChooseButton", "confirmButton"});
    EXPECT_EQ(SeenLook(game), "olive gown curls-copper");
    EXPECT_EQ(game.Diamonds(), 45);
}

TEST(Wardrobe, AWaitingLineStillHintsAtATapAfterIt) {
    Game game{Story({Gift, WardrobeOn, Says("Hello"), Says("Again")})};
    game.Wait(10);
    ASSERT_TRUE(game.Shows("Tap to continue"));
    game.TapInTopBar("wardrobeButton");
    EXPECT_FALSE(game.Shows("Tap to continue"));
    TapAll(game, {"ChooseButton", "confirmButton"});
    game.Wait(10);
    EXPECT_TRUE(game.Shows("Hello"));
    EXPECT_TRUE(game.Shows("Tap to continue"));
}

TEST(Wardrobe, TheLineItCoveredComesBackOnlyOnceTheWardrobeHasGone) {
    Game game{Story({Gift, WardrobeOn, Says("Hello"), Says("Again")})};
    game.TapInTopBar("wardrobeButton");
    EXPECT_FALSE(game.Shows("Hello"));
    game.Tap("ChooseButton");
    ASSERT_TRUE(game.TryTap("confirmButton"));
    game.Wait(Theme::NormalTime / 2);
    EXPECT_FALSE(game.Shows("Hello"));
    EXPECT_FALSE(game.CanTap("continueButton"));

    game.Settle();
    EXPECT_TRUE(game.Shows("Hello"));
    game.Continue();
    EXPECT_TRUE(game.Shows("Again"));
}

TEST(Wardrobe, ItChangesHerUsualOutfitWhichShowsOnceTheStoryTakesOffTheChosenOne) {
    Game game{Story({Gift, WardrobeOn, "{id: dress, type: Dressing, clothesData: [jumper]}", Says("Chosen"),
                     "{id: undress, type: ResetTempLook}", Says("Usual")})};
    game.Tap("ChooseButton");
    game.TapInTopBar("wardrobeButton");
    TapAll(game, {"clothesItem", "previousButton", "paidApplyButton", "confirmButton"});
    EXPECT_TRUE(game.Shows("Chosen"));
    EXPECT_EQ(SeenLook(game), "olive jumper bob-ink");
    EXPECT_EQ(game.Progress().GetGameProgressData().GetDefaultLook().GetClothesId(), "gown");

    game.Continue();
    EXPECT_EQ(SeenLook(game), "olive gown bob-ink");
}

TEST(Wardrobe, ALentOutfitIsNeitherWhereItStartsNorWhatItSaves) {
    struct Lending {
        std::string lend;
        std::string giveBack;
        std::string lent;  ///< As she is seen in it.
    };
    const Lending lendings[] = {
        {"{id: lend, type: SetForceLook, clothesData: gown}", "{id: back, type: ResetForceLook}", "olive gown bob-ink"},
        {"{id: lend, type: Dressing, clothesData: [jumper]}", "{id: back, type: ResetTempLook}",
         "olive jumper bob-ink"},
    };
    // Confirming at once, and after changing only her hair.
    const std::pair<std::vector<const char*>, std::string> browsings[] = {{{}, "olive raincoat bob-ink"},
                                                                          {{"nextButton"}, "olive raincoat curls-ink"}};
    for (const auto& [lend, giveBack, lent] : lendings) {
        for (const auto& [browsing, own] : browsings) {
            SCOPED_TRACE(lend + " " + own);
            Game game{Story({Gift, WardrobeOn, lend, Says("Lent"), giveBack, Says("Own")})};
            if (game.CanTap("ChooseButton")) game.Tap("ChooseButton");
            EXPECT_EQ(SeenLook(game), lent);

            game.TapInTopBar("wardrobeButton");
            EXPECT_TRUE(game.Shows("Bob"));
            EXPECT_EQ(SeenLook(game), "olive raincoat bob-ink");
            for (const char* target : browsing) game.Tap(target);
            TapAll(game, {"ChooseButton", "confirmButton"});
            EXPECT_TRUE(game.Shows("Lent"));
            EXPECT_THAT(SeenLook(game), testing::StartsWith(lent.substr(0, lent.rfind(' '))));
            EXPECT_EQ(game.Progress().GetGameProgressData().GetDefaultLook().GetClothesId(), "raincoat");

            game.Continue();
            EXPECT_EQ(SeenLook(game), own);
        }
    }
}

TEST(Wardrobe, WhatIsPreviewedIsWhatIsSaved) {
    const std::pair<std::string, std::string> cases[] = {
        {"hairsData: [curls], clothesData: [jumper]", "olive jumper curls-ink"},
        {"clothesData: [jumper, raincoat]", "olive raincoat bob-ink"},
        {"hairsData: [curls]", "olive raincoat curls-ink"},
        {"hairsData: []", "olive raincoat bob-ink"},
    };
    for (const auto& [items, look] : cases) {
        Game game{Story({"{id: gift, type: AddToInventory, " + items + "}", WardrobeOn, Says("Hello")})};
        game.TapInTopBar("wardrobeButton");
        // There and back, which an empty wardrobe must bear too.
        TapAll(game, {"nextButton", "previousButton"});
        EXPECT_EQ(SeenLook(game), look) << items;
        TapAll(game, {"ChooseButton", "confirmButton"});
        EXPECT_TRUE(game.Shows("Hello"));
        EXPECT_EQ(SeenLook(game), look) << items;
    }
}

TEST(Wardrobe, AnOutfitBoughtAtAChoiceKeepsItsPriceOnItsPageAndCostsNothingMore) {
    Game game{Story({Gift, WardrobeOn, "{id: dress, type: Dressing, clothesData: [gown]}", Says("Dressed"),
                     "{id: again, type: Dressing, clothesData: [gown]}", Says("Again")})};
    EXPECT_TRUE(game.Shows("20"));
    game.Tap("paidApplyButton");
    ASSERT_EQ(game.Diamonds(), 45);

    // The wardrobe's page names an outfit's price whether or not she owns it; only its button says what is to pay.
    game.TapInTopBar("wardrobeButton");
    TapAll(game, {"clothesItem", "previousButton"});
    EXPECT_TRUE(game.Shows("Evening gown"));
    EXPECT_TRUE(game.Shows("20"));
    EXPECT_FALSE(game.Shows("Owned"));
    EXPECT_FALSE(game.CanTap("paidApplyButton"));
    TapAll(game, {"ChooseButton", "confirmButton"});

    game.Continue();
    EXPECT_TRUE(game.Shows("Evening gown"));
    EXPECT_FALSE(game.Shows("Owned"));
    EXPECT_FALSE(game.Shows("20"));
    game.Tap("ChooseButton");
    EXPECT_TRUE(game.Shows("Again"));
    EXPECT_EQ(game.Diamonds(), 45);
}

TEST(Wardrobe, ColoursThatWereOnlyTriedOnDoNotStay) {
    Game game{Story({Gift, WardrobeOn, Says("Hello")})};
    game.TapInTopBar("wardrobeButton");
    TapAll(game, {"hairColorItem", "nextButton", "clothesItem", "crossButton"});
    EXPECT_EQ(game.SceneName(), "LobbyScene");
    ReturnToStory(game);
    EXPECT_EQ(SeenLook(game), "olive raincoat bob-ink");
}

TEST(Wardrobe, TheStoryChangingHerLookBeneathItDoesNotChangeTheSelection) {
    Game game{AfterTheGift({"{id: pause, type: Delay, delay: 20}", "{id: reset, type: ResetForceLook}", Says("Hi")})};
    OpenWardrobeAfter(game, 0);
    game.Settle();
    TapAll(game, {"ChooseButton", "confirmButton", "wardrobeButton", "hairColorItem", "nextButton", "clothesItem"});
    game.Wait(20);
    TapAll(game, {"ChooseButton", "confirmButton"});
    EXPECT_EQ(SeenLook(game), "olive raincoat bob-copper");
}

struct Beneath {
    std::string name;
    std::string node;
    std::string wayOn;  ///< The control that the player then needs; none if the node ends by itself.
};

class WardrobeOver : public testing::TestWithParam<Beneath> {};

TEST_P(WardrobeOver, NothingTakesTapsThroughItAndPlayGoesOnAfterIt) {
    const Beneath& beneath = GetParam();
    // Before the node begins, as it appears, while it types or fades, and once it waits.
    for (const double seconds : {0.0, 0.35, 0.6, 0.9, 2.0}) {
        SCOPED_TRACE(seconds);
        Game game{AfterTheGift({"{id: pause, type: Delay, delay: 0.5}", beneath.node, Line("After"), Line("End")})};
        // A fade and the rating prompt keep the top bar out of reach for a time.
        TapOnAndWait(game, seconds);
        if (!game.TryTap("wardrobeButton")) {
            EXPECT_GT(seconds, 0);
            continue;
        }
        // Until the wardrobe is up, a popup that the story showed may still take its own tap; the line can't.
        EXPECT_THAT(Controls(game), testing::Each(testing::Ne("continueButton")));
        game.Wait(5);
        // What the story has begun meanwhile waits beneath it.
        EXPECT_THAT(game.Read().texts, testing::IsSupersetOf({"Hairstyle", "Bob", "Choose"}));
        EXPECT_THAT(Controls(game),
                    testing::UnorderedElementsAre("crossButton", "hideUiButton", "previousButton", "nextButton",
                                                  "hairStyleItem", "hairColorItem", "clothesItem", "ChooseButton"));

        TapAll(game, {"ChooseButton", "confirmButton"});
        if (!beneath.wayOn.empty()) game.Tap(beneath.wayOn);
        EXPECT_TRUE(game.Shows("After"));
        game.Continue();
        EXPECT_TRUE(game.Shows("End"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Nodes, WardrobeOver,
    testing::Values(
        Beneath{"Line", "{id: it, type: Dialog, characterData: mara, message: The ferry is late again tonight.}",
                "continueButton"},
        Beneath{"Choice", "{id: it, type: Interactive, interactiveChoices: [{message: Stay}, {message: Go}]}", "Go"},
        Beneath{"NamePopup", "{id: it, type: EnterName, defaultName: Robin}", "confirmButton"},
        Beneath{"Warning", "{id: it, type: WarningAdultContent}", "applyButton"},
        Beneath{"Reward", "{id: it, type: Reward, diamonds: 5}", "acceptButton"},
        Beneath{"Rating", "{id: it, type: RateUs}", "exitButton"},
        Beneath{"TitleCard", "{id: it, type: Presentation, fadeInTime: 0.5, hideDelay: 2}", ""},
        Beneath{"BackdropFade",
                "{id: it, type: ChangeBackground, backgroundData: cabin, appearingType: FadeOutThenIn,"
                " fadeOutTime: 1, fadeInTime: 1}",
                ""}),
    [](const auto& info) { return info.param.name; });

TEST(Wardrobe, ADressingThatBeginsBeneathItClosesItUnsaved) {
    for (const std::string& dressing : {Creation, std::string("{id: dress, type: Dressing, clothesData: [gown]}")}) {
        // While it opens, in the middle of a slide, and while it asks for confirmation.
        for (const double pause : {0.15, 0.8, 3.0}) {
            SCOPED_TRACE(dressing + " after " + std::to_string(pause));
            Game game{AfterTheGift(
                {"{id: pause, type: Delay, delay: " + std::to_string(BarOut + pause) + "}", dressing, Says("After")})};
            OpenWardrobeAfter(game, 0);
            // It opens once the line has gone.
            game.Wait(0.6);
            if (pause >= 0.8) {
                ASSERT_TRUE(game.TryTap("nextButton"));
            }
            if (pause >= 3) {
                game.Wait(1);
                game.Tap("ChooseButton");
            }
            game.Wait(3);

            EXPECT_EQ(game.Progress().GetGameProgressData().GetDefaultLook().GetHairStyleId(), "");
            EXPECT_FALSE(game.CanTap("confirmButton"));
            if (dressing == Creation) {
                EXPECT_EQ(SeenLook(game), "olive raincoat bob-ink");
                TapAll(game, {"ChooseButton", "confirmButton"});
            } else {
                EXPECT_EQ(SeenLook(game), "olive gown bob-ink");
                TapAll(game, {"nextButton", "ChooseButton"});
            }
            EXPECT_TRUE(game.Shows("After"));
            game.TapInTopBar("wardrobeButton");
            EXPECT_TRUE(game.Shows("Bob"));
        }
    }
}

TEST(Wardrobe, AChapterMayEndBeneathIt) {
    Game game{AfterTheGift({"{id: pause, type: Delay, delay: 1.3}"})};
    OpenWardrobeAfter(game, 0);
    game.Wait(0.85);
    ASSERT_TRUE(game.TryTap("nextButton"));
    game.Settle();
    EXPECT_EQ(game.SceneName(), "LobbyScene");
}

}  // namespace
}  // namespace dogear
