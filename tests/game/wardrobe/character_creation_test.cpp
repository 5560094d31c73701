/*
 * Plays the character creation page in a running game and checks the look, the analytics, the
 * diamonds and the saved progress that come of it. Each test builds its own Game from a short
 * story, taps controls by name and reads her look back from the pictures on the screen, so no
 * state passes between tests. Where a check must fall in mid-slide, the move is made with TryTap,
 * TouchAt or Drag, and Settle lets the slide end afterwards. The last two tests put the same
 * gestures to both the creation page and the wardrobe, which must answer them alike.
 */
#include <map>

#include "game/wardrobe/dressing.h"
#include "wardrobe/views/dressing_views.h"
#include "widgets/theme.h"

namespace dogear {
namespace {

using testing::ElementsAre;

/// The whole-game tests of these types of node.
const PlaysNodeTypes played{
    {"CharacterCreation", "CharacterCreation.SheSpeaksHerNextLineAsSheWasMadeAndStaysSo"},
};

/// The first element of that type on any of the game's canvases.
template <class Type>
Type* FindIn(const Element& root) {
    for (const auto& child : root.Children()) {
        // A child is tried before its own descendants, so the search is depth-first and the
        // outermost match on a branch wins. `root` itself is never tried.
        if (auto* match = dynamic_cast<Type*>(child.get())) return match;
        if (Type* found = FindIn<Type>(*child)) return found;
    }
    return nullptr;
}
// Goes through the canvases in the runtime's order and stops at the first match. The result is
// null if none has such an element, so a caller that dereferences it at once needs the page to be
// open.
template <class Type>
Type* FindIn(Game& game) {
    for (const auto& canvas : game.GetRuntime().Canvases()) {
        if (Type* found = FindIn<Type>(*canvas)) return found;
    }
    return nullptr;
}

// One entry for each level_finish event, in order, as in "character_creation next" when she is
// confirmed or "character_creation leave" when the cross is used.
std::vector<std::string> LevelFinishes(const Game& game) {
    std::vector<std::string> finishes;
    for (const auto& event : game.Analytics("level_finish")) {
        finishes.push_back(event.value("level_name", "") + " " + event.value("result", ""));
    }
    return finishes;
}

TEST(CharacterCreation, SheSpeaksHerNextLineAsSheWasMadeAndStaysSo) {
    Game game{Story({Creation, Says("Hello")})};
    EXPECT_EQ(SeenLook(game), "olive raincoat bob-ink");
    EXPECT_FALSE(game.CanTap("appearingButton"));

    // With two faces, going back from olive wraps round to deep. The colour is changed to copper
    // while she still has the bob, and has to carry over to the curls that are chosen after it.
    TapAll(game, {"previousButton", "hairColorItem", "nextButton", "hairStyleItem", "nextButton"});
    EXPECT_TRUE(game.Shows("Curls"));
    TapAll(game, {"clothesItem", "nextButton", "ChooseButton"});
    EXPECT_EQ(SeenLook(game), "deep jumper curls-copper");
    game.Tap("confirmButton");

    EXPECT_TRUE(game.Shows("Hello"));
    EXPECT_EQ(SeenLook(game), "deep jumper curls-copper");
    EXPECT_TRUE(game.CanTap("continueButton"));
    EXPECT_TRUE(game.CanTap("appearingButton"));
    // The events come as face, hair, colour and clothes, although the colour was tapped before the
    // style here.
    EXPECT_THAT(Appearances(game), ElementsAre("create face deep", "create hair curls", "create hair_color copper",
                                               "create clothes jumper"));
    EXPECT_THAT(LevelFinishes(game), ElementsAre("character_creation next"));

    // Nothing is tapped after the relaunch, so the look can come only from what was saved.
    game.Relaunch();
    EXPECT_EQ(SeenLook(game), "deep jumper curls-copper");
}

TEST(CharacterCreation, TheCrossLeavesForTheLobbyAndSavesNothing) {
    Game game{Story({Creation, Says("Hello")})};
    // The cross is tapped after ChooseButton but before confirmButton, the last moment at which
    // nothing may have been saved yet.
    TapAll(game, {"nextButton", "hairColorItem", "nextButton", "ChooseButton", "crossButton"});
    EXPECT_EQ(game.SceneName(), "LobbyScene");
    EXPECT_THAT(LevelFinishes(game), ElementsAre("character_creation leave"));
    EXPECT_EQ(game.Progress().GetGameProgressData().GetRaceId(), "");

    // Creation starts over from its first items, without the deep face and the other colour that
    // were tried on.
    ReturnToStory(game);
    EXPECT_EQ(SeenLook(game), "olive raincoat bob-ink");
}

TEST(CharacterCreation, AnOutfitThatWasBoughtAndThenCancelledIsHersWithoutPayingAgain) {
    Game game{Story({Creation, Says("Hello")})};
    // One step back from the raincoat wraps round to the gown, the last of the three. It has a
    // price, so the plain button gives way to the paid one.
    TapAll(game, {"clothesItem", "previousButton"});
    EXPECT_FALSE(game.CanTap("ChooseButton"));
    ASSERT_TRUE(game.TryTap("paidApplyButton"));
    // A second tap straight after the first must not be taken, or the gown could be charged for
    // twice.
    EXPECT_FALSE(game.TryTap("paidApplyButton"));
    // Or she could turn to another outfit and confirm that one unpaid.
    EXPECT_FALSE(game.CanTap("nextButton"));
    // The arrows stay off after the motion has ended too, for as long as the confirmation is open.
    game.Settle();
    EXPECT_FALSE(game.CanTap("nextButton"));
    EXPECT_TRUE(game.Shows("45"));

    // Next and previous lead away from the gown and back to it. ChooseButton now takes the tap
    // there, because the gown is already hers. She began with 65 diamonds and the gown cost 20, so
    // 45 must be left after confirming as well.
    TapAll(game, {"cancelButton", "nextButton", "previousButton", "ChooseButton", "confirmButton"});
    EXPECT_EQ(SeenLook(game), "olive gown bob-ink");
    EXPECT_EQ(game.Diamonds(), 45);
}

TEST(CharacterCreation, PricedHairIsNotChargedAndTakesItsOwnColourIfItLacksHers) {
    // No races are listed, so there is no face tab to tap. The crop costs 7 and the player has 0
    // diamonds, so the story could not go on if creation charged for hair.
    const std::string creation = "{id: make, type: CharacterCreation, hairsData: [bob, crop], clothesData: [jumper]}";
    // The colour has to fall back to honey whether or not the colour page is opened after the
    // change of style.
    for (const bool looksAtColours : {false, true}) {
        Game game{WithCrop(Story({creation, Says("Hello")})), {.diamonds = 0}};
        EXPECT_FALSE(game.CanTap("raceItem"));
        // Copper is picked for the bob first. The crop comes in honey alone, so the pick can't be
        // kept and the look becomes crop-honey.
        TapAll(game, {"hairColorItem", "nextButton", "hairStyleItem", "nextButton"});
        if (looksAtColours) game.Tap("hairColorItem");
        EXPECT_EQ(SeenLook(game), "olive jumper crop-honey");

        TapAll(game, {"paidApplyButton", "confirmButton"});
        EXPECT_TRUE(game.Shows("Hello"));
        EXPECT_EQ(SeenLook(game), "olive jumper crop-honey");
        EXPECT_TRUE(game.Analytics("hard_currency").empty());
    }
}

TEST(CharacterCreation, AButtonPressedInMidSlideActsOnTheItemThatThePageNames) {
    Game game{Story({Creation, Says("Hello")})};
    ASSERT_TRUE(game.TryTap("nextButton"));
    // The page names the old item until the slide has brought in the new one. If it named the next
    // face already, the taps below would come too late to test anything.
    EXPECT_TRUE(game.Shows("Olive")) << "Not sliding";
    // Changing the tab in mid-slide drops the step that was under way, so she stays olive and
    // doesn't turn deep later.
    game.Tap("clothesItem");
    EXPECT_EQ(SeenLook(game), "olive raincoat bob-ink");

    // The gown, which has a price, is about to slide in.
    ASSERT_TRUE(game.TryTap("previousButton"));
    // Choosing now takes the raincoat, which the page still names. Taking the gown would hand out
    // a priced outfit through the free button.
    TapAll(game, {"ChooseButton", "confirmButton"});
    EXPECT_EQ(SeenLook(game), "olive raincoat bob-ink");
}

TEST(CharacterCreation, TheEyeHidesTheSheetAloneAndBringsItBack) {
    Game game{Story({Creation})};
    ASSERT_TRUE(game.TryTap("hideUiButton"));
    game.Settle();
    EXPECT_FALSE(game.Shows("Olive"));
    EXPECT_FALSE(game.CanTap("ChooseButton"));
    // She can still be turned, and is seen in the new look when the sheet returns.
    game.Tap("nextButton");
    game.Tap("hideUiButton");
    EXPECT_TRUE(game.Shows("Deep"));
    EXPECT_TRUE(game.CanTap("ChooseButton"));
}

TEST(CharacterCreation, TheNextLookComesInFromTheRightAndThePreviousFromTheLeft) {
    Game game{Story({Creation})};
    // The view and her rectangle are held by reference through both slides, so `side` reads where
    // she is at each call.
    const PlayerCharacter& her = FindIn<FullDressingView>(game)->GetPlayerCharacter();
    const float middle = her.CanvasRect().Center().x;
    const auto side = [&] { return her.CanvasRect().Center().x - middle; };
    // `leavesTo` is the sign of the side she goes out by: -1 is left, for the next look, and 1 is
    // right, for the previous. Multiplying by it lets one pair of checks serve both arrows.
    for (const auto& [arrow, leavesTo] : {std::pair{"nextButton", -1.0f}, {"previousButton", 1.0f}}) {
        SCOPED_TRACE(arrow);
        ASSERT_TRUE(game.TryTap(arrow));
        // A slide lasts twice the quick time, half of it out and half back in. The first wait ends
        // at about 0.6 of a quick time, on the way out, and the second at about 1.2, on the way in
        // from the other side.
        game.Wait(Theme::QuickTime * 0.6);
        EXPECT_GT(side() * leavesTo, 0) << "On her way out";
        game.Wait(Theme::QuickTime * 0.6);
        EXPECT_LT(side() * leavesTo, 0) << "On her way back in";
        game.Settle();
        EXPECT_EQ(side(), 0);
    }
}

TEST(CharacterCreation, ArrowsThatAreSwitchedOffTakeNoTap) {
    Game game{Story({Creation})};
    FullDressingView& view = *FindIn<FullDressingView>(game);
    view.SetActiveChangeButtons(false);
    EXPECT_FALSE(game.CanTap("nextButton"));
    EXPECT_FALSE(game.CanTap("previousButton"));
    view.SetActiveChangeButtons(true);
    ASSERT_TRUE(game.TryTap("nextButton"));
    game.Settle();
    EXPECT_TRUE(game.Shows("Deep"));
}

// A page with the same sliding behaviour: `open` brings a new game to it, `first` is the item
// named there at the start, and `second` is the one after it.
struct DressingScreen {
    const char* name;
    std::function<void(Game&)> open;
    const char* first;
    const char* second;
};

TEST(DressingScreens, AnArrowTakesNoTapWhileSheSlides) {
    const std::pair<const char*, std::function<void(Game&)>> screens[] = {
        {"creation", [](Game& game) { game.Tap("clothesItem"); }},
        {"wardrobe",
         [](Game& game) {
             // The story is the same for both screens, so creation must be confirmed before the
             // gift and the wardrobe button are reached. Leaving her look unchanged makes the
             // wardrobe open on the raincoat too.
             TapAll(game, {"ChooseButton", "confirmButton"});
             game.TapInTopBar("wardrobeButton");
             game.Tap("clothesItem");
         }},
    };
    struct Tapping {
        std::vector<const char*> arrows;
        double gap;
        std::string outfit;
        std::string name;
    };
    // From the raincoat, among the raincoat, the jumper and the gown. A slide takes twice the quick time.
    const Tapping tappings[] = {
        {{"nextButton", "nextButton"}, 0.08, "jumper", "Jumper"},
        {{"previousButton", "previousButton"}, 0.15, "gown", "Evening gown"},
        {{"nextButton", "previousButton"}, 0.25, "jumper", "Jumper"},
        {{"nextButton", "nextButton", "nextButton"}, 0.08, "jumper", "Jumper"},
        {{"nextButton", "nextButton"}, 0.4, "gown", "Evening gown"},
    };
    for (const auto& [screen, open] : screens) {
        // A tap during a slide must be dropped, not queued. Two nexts 0.08 apart end on the
        // jumper, where counting both would give the gown, while 0.4 apart the first slide is over
        // and both count. Next and previous 0.25 apart would cancel out if both counted.
        for (const Tapping& tapping : tappings) {
            SCOPED_TRACE(std::string(screen) + " " + std::to_string(tapping.gap) + " to " + tapping.name);
            Game game{Story({Creation, Gift, WardrobeOn, Says("Hello")})};
            open(game);
            ASSERT_TRUE(game.Shows("Raincoat"));
            std::map<std::string, Vec2, std::less<>> arrowAt;
            // The places are read before the first tap, because the touches go by pixel and must
            // land there even while an arrow is off.
            for (const ReachableControl& control : game.Read().controls) arrowAt[control.name] = control.tapPixel;

            // As a finger does, which can't tell whether the arrow would take it.
            for (const char* arrow : tapping.arrows) {
                game.TouchAt(arrowAt.at(arrow));
                game.Wait(tapping.gap);
            }
            game.Settle();
            EXPECT_TRUE(game.Shows(tapping.name));
            EXPECT_EQ(SeenLook(game), "olive " + tapping.outfit + " bob-ink");
            // The arrows have to come back after the slide, also when taps were dropped during it.
            EXPECT_TRUE(game.CanTap("nextButton"));
        }
    }
}

TEST(DressingScreens, ASwipeAcrossHerSlidesAsTheArrowsDoAndATapDoesNot) {
    const DressingScreen screens[] = {
        {"creation", [](Game&) {}, "Olive", "Deep"},
        {"wardrobe",
         [](Game& game) {
             TapAll(game, {"ChooseButton", "confirmButton"});
             game.TapInTopBar("wardrobeButton");
         },
         "Bob", "Curls"},
    };
    for (const DressingScreen& screen : screens) {
        SCOPED_TRACE(screen.name);
        Game game{Story({Creation, Gift, WardrobeOn, Says("Hello")})};
        screen.open(game);
        ASSERT_TRUE(game.Shows(screen.first));

        const Vec2 her = game.ScreenSize() * Vec2{0.5f, 0.4f};
        // A drag of 160 pixels to the left stands for the next arrow, and the same drag to the
        // right for the previous one.
        game.Drag(her + Vec2{80, 0}, her - Vec2{80, 0}, 0.25);
        EXPECT_TRUE(game.Shows(screen.first)) << "Not sliding";
        game.Settle();
        EXPECT_TRUE(game.Shows(screen.second));
        game.Drag(her - Vec2{80, 0}, her + Vec2{80, 0}, 0.25);
        game.Settle();
        EXPECT_TRUE(game.Shows(screen.first));

        // Neither a touch in place nor a drag of 150 pixels straight down has any sideways travel,
        // so neither may start a slide.
        game.TouchAt(her);
        game.Drag(her, her + Vec2{0, 150}, 0.25);
        game.Settle();
        EXPECT_TRUE(game.Shows(screen.first));
        EXPECT_TRUE(game.CanTap("nextButton"));
    }
}

}  // namespace
}  // namespace dogear
