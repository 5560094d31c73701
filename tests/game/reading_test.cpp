/*
 * Plays lines, backdrops, title cards, pictures and the top bar, and checks what is on the screen
 * at chosen moments. Timing matters throughout: Settle lets the screen come to rest, while TryTap,
 * TouchAt and short waits catch it in motion, so swapping one for the other can leave a test
 * passing without its point. Tests of resuming also compare the screen with the saved progress.
 * The table below names tests of both suites, Reading and Stage, as text.
 */
#include <fmt/core.h>

#include "game/wardrobe/dressing.h"
#include "support/game.h"

namespace dogear {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// The whole-game tests of these types of node.
const PlaysNodeTypes played{
    {"Context", "Reading.ATapFirstCompletesTheTypingAndOnlyThenGoesOn"},
    {"Dialog", "Reading.SpeakersTakeTurnsAndKeepTheirEmotions"},
    {"PlayerDialog", "Reading.SpeakersTakeTurnsAndKeepTheirEmotions"},
    {"ShowFullScreenImage", "Stage.AFullScreenPictureCannotBeSkippedUnseen"},
    {"ChangeBackground", "Stage.AFadeOutCoversTheScreenUntilTheNextBackdropFadesIn"},
    {"MoveCamera", "Reading.ARestartResumesOnTheSameLineBeforeTheSameBackdrop"},
    {"Presentation", "Stage.ATitleCardStandsOverThePosterAndGoesByItself"},
    {"NextScene", "Reading.ARestartResumesOnTheSameLineBeforeTheSameBackdrop"},
    {"ShowTopPanel", "Stage.TheStoryOpensAndLocksTheTopBar"},
    {"ResetEmotion", "Reading.SpeakersTakeTurnsAndKeepTheirEmotions"},
    {"WarningAdultContent", "Reading.LevelsAreNumberedAroundThePromptsAndAcrossChapters"},
};

/// As in "1 Fog" or "1 Fog next".
std::vector<std::string> Levels(const Game& game, std::string_view eventName) {
    std::vector<std::string> levels;
    // The result is added only where the event has one: a start reads "1 Fog", a finish "1 Fog
    // next" or "3 Dawn leave".
    for (const auto& level : game.Analytics(eventName)) {
        levels.push_back(level["level_number"].dump() + " " + level["level_name"].get<std::string>() +
                         (level.contains("result") ? " " + level["result"].get<std::string>() : ""));
    }
    return levels;
}

TEST(Reading, ATapFirstCompletesTheTypingAndOnlyThenGoesOn) {
    const std::string sentence = "The fog came in before the ferry did, and it stayed all night.";
    // The speaker is pasted in after "type:", so the second one sets two fields, the type and the
    // character.
    for (const std::string speaker : {"Context", "Dialog, characterData: mara", "PlayerDialog"}) {
        SCOPED_TRACE(speaker);
        Game game{Story(
            {Line("First"), fmt::format("{{id: long, type: {}, message: '{}'}}", speaker, sentence), Line("Last")})};
        // The first tap leaves "First". The second comes too early to count: after 0.7 seconds
        // more the sentence is still incomplete.
        ASSERT_TRUE(game.TryTap("continueButton"));
        ASSERT_TRUE(game.TryTap("continueButton"));  // While the line is still coming in.
        game.Wait(0.7);
        EXPECT_FALSE(game.Shows(sentence));

        // This tap fills in the rest of the sentence and stays on it. The list of finished levels
        // confirms it, since "long" is finished once, by the Continue that follows.
        ASSERT_TRUE(game.TryTap("continueButton"));
        EXPECT_TRUE(game.Shows(sentence));
        game.Continue();
        EXPECT_TRUE(game.Shows("Last"));
        EXPECT_THAT(Levels(game, "level_finish"), ElementsAre("1 First next", "2 long next"));
    }
}

TEST(Reading, SpeakersTakeTurnsAndKeepTheirEmotions) {
    Game game{Story({
        "{id: a, type: Dialog, characterData: mara, emotion: Sad, message: You came.}",
        "{id: b, type: Dialog, characterData: finn, message: Evening.}",
        "{id: c, type: Dialog, characterData: mara, emotion: Neutral, message: Not now.}",
        "{id: d, type: PlayerDialog, isThought: true, emotion: Smile, message: Interesting.}",
        "{id: e, type: ResetEmotion, characters: [mara]}",
        "{id: f, type: Dialog, characterData: mara, emotion: Sad, message: Well.}",
    })};
    // Taps once and then looks at every frame, up to 120 of them, because the face that a
    // character comes in with may be gone once the screen has settled. It gives an empty string if
    // she doesn't appear. EXPECT is used since ASSERT can't stand in a function that returns a
    // value.
    const auto firstFaceOfMara = [&game] {
        EXPECT_TRUE(game.TryTap("continueButton"));
        for (int frame = 0; frame < 120; ++frame) {
            for (const std::string& picture : game.Pictures()) {
                if (picture.starts_with("mara")) return picture;
            }
            game.Wait(Pilot::FrameSeconds);
        }
        return std::string();
    };

    EXPECT_TRUE(game.Shows("Mara"));
    game.Continue();
    EXPECT_TRUE(game.Shows("Finn"));
    EXPECT_FALSE(game.Shows("Mara"));

    // Mara left the screen sad, so she comes back sad although this line is Neutral, and changes
    // her face only then.
    EXPECT_EQ(firstFaceOfMara(), "mara-sad.png");
    game.Settle();
    EXPECT_THAT(game.Pictures(), Contains("mara-neutral.png"));
    EXPECT_THAT(game.Pictures(), Not(Contains("mara-sad.png")));

    game.Continue();
    // The player is drawn in layers, so body, expression, clothes and hair are separate pictures.
    // Others, such as the backdrop, may be there too.
    EXPECT_THAT(game.Pictures(),
                testing::IsSupersetOf({"olive.png", "olive-smile.png", "raincoat.png", "bob-ink.png"}));
    // Her last face was neutral. Without the ResetEmotion in between she would come in with that
    // one first, as she did with the sad one above.
    EXPECT_EQ(firstFaceOfMara(), "mara-sad.png");
}

TEST(Reading, LevelsAreNumberedAroundThePromptsAndAcrossChapters) {
    Game game{Chapters({{.nodes = {"{id: w, type: WarningAdultContent}", Line("Fog"),
                                   "{id: n, type: EnterName, defaultName: Robin}", Line("Rain")}},
                        {.nodes = {Line("Dawn")}}})};
    game.Tap("applyButton");
    game.Continue();
    game.Tap("confirmButton");
    game.Continue();
    game.LeaveToLobby();
    // Prompts are reported as level 0 and use up no number, so "Rain" is 2 although it is the
    // fourth node. The count runs on into the next chapter, where "Dawn" is 3 and ends with
    // "leave" because the player went to the lobby.
    EXPECT_THAT(Levels(game, "level_start"),
                ElementsAre("0 adult_content_consent", "1 Fog", "0 enter_name", "2 Rain", "3 Dawn"));
    EXPECT_THAT(Levels(game, "level_finish"), ElementsAre("0 adult_content_consent next", "1 Fog next",
                                                          "0 enter_name next", "2 Rain next", "3 Dawn leave"));
}

TEST(Reading, ARestartResumesOnTheSameLineBeforeTheSameBackdrop) {
    Game game{Chapters({{.nodes = {"{id: to-cabin, type: ChangeBackground, backgroundData: cabin}",
                                   "{id: pan, type: MoveCamera, endPosition: 0.9, time: 1}",
                                   "{id: jump, type: NextScene, nextSceneGraph: later}"},
                         .laterNodes = {Line("Fog"), Line("Rain")}}})};
    // The backdrop, the pan and the jump need no tap, so the game already stands on "Fog" in the
    // later scene and this goes on to "Rain".
    game.Continue();
    EXPECT_FLOAT_EQ(game.Progress().GetGameProgressData().GetBackgroundPosition(), 0.9f);

    game.Restart();
    while (game.SceneName() != "GameScene") game.Wait(Pilot::FrameSeconds);
    // Looked at as soon as the scene is there, before Settle. The node that set the cabin lies in
    // the scene before the jump and isn't played again, so the backdrop has to come from the save.
    EXPECT_THAT(game.Pictures(), Contains("cabin.png"));
    game.Settle();
    EXPECT_TRUE(game.Shows("Rain"));
}

TEST(Reading, AFlagOrANoncharacterInALineShowsAndResumesAfterARelaunch) {
    // The last line has three flag letters, which make one pair and leave one over. Line uses its
    // text as the node's id too, so these characters also pass through the saved place in the
    // story.
    for (const std::string line : {"Ciao \U0001F1EE\U0001F1F9!", "Odd \uFFFF mark", "\U0001F1EE\U0001F1EE\U0001F1EE"}) {
        SCOPED_TRACE(line);
        Game game{Story({Line("First"), Line(line), Line("Last")})};
        game.Continue();
        EXPECT_TRUE(game.Shows(line));
        game.Relaunch();
        game.Settle();
        EXPECT_TRUE(game.Shows(line));
        game.Continue();
        EXPECT_TRUE(game.Shows("Last"));
    }
}

TEST(Reading, TenThousandInstantNodesPlayInOneFrame) {
    std::vector<std::string> nodes{Line("Before")};
    for (int i = 0; i < 10'000; ++i) nodes.push_back("{id: n" + std::to_string(i) + ", type: ResetEmotion}");
    nodes.push_back(Line("After"));
    Game game{Story(nodes)};
    // One tap and no wait: all ten thousand nodes must be passed within it. Taking one node a
    // frame would fail here, and entering each from inside the one before would nest ten thousand
    // deep.
    ASSERT_TRUE(game.TryTap("continueButton"));
    EXPECT_EQ(game.Progress().GetNodeId(), "After");
}

TEST(Stage, ATitleCardStandsOverThePosterAndGoesByItself) {
    Game game{
        Chapters({{.nodes = {Line("End")}}, {.nodes = {"{id: t, type: Presentation, hideDelay: 3}", Line("Fog")}}})};
    game.Continue();
    EXPECT_TRUE(game.Shows("Chapter 2"));
    EXPECT_TRUE(game.Shows("Tide 2"));
    EXPECT_THAT(game.Pictures(), Contains("ferry.png"));
    // The card can't be tapped away. It leaves after its hideDelay of 3 seconds, which the wait of
    // 3.5 outlasts.
    EXPECT_FALSE(game.CanTap("continueButton"));
    game.Wait(3.5);
    game.Settle();
    EXPECT_FALSE(game.Shows("Tide 2"));
    EXPECT_TRUE(game.Shows("Fog"));
}

TEST(Stage, AFadeOutCoversTheScreenUntilTheNextBackdropFadesIn) {
    Game game{Story({Line("Fog"), "{id: out, type: ChangeBackground, backgroundData: quay, appearingType: FadeOut}",
                     "{id: pause, type: Delay, delay: 20}",
                     "{id: in, type: ChangeBackground, backgroundData: cabin, appearingType: FadeIn}", Line("Dawn")})};
    game.Continue();
    // Long enough for the hint to tap to come back under the cover: she sees only the dark.
    game.Wait(12);
    EXPECT_THAT(game.Read().texts, IsEmpty());
    EXPECT_THAT(game.Read().controls, IsEmpty());
    // The progress already holds the new backdrop while the screen is still dark.
    EXPECT_EQ(game.Progress().GetGameProgressData().GetBackgroundId(), "quay");
    // Together with the 12 seconds above this makes up the Delay of 20, after which the cabin
    // fades in.
    game.Wait(8);
    game.Settle();
    EXPECT_THAT(game.Pictures(), Contains("cabin.png"));
    EXPECT_TRUE(game.CanTap("continueButton"));
}

TEST(Stage, AFullScreenPictureCannotBeSkippedUnseen) {
    Game game{Story({Line("Fog"), "{id: map, type: ShowFullScreenImage, sprite: map.png}", Line("Rain")})};
    // The first tap leaves "Fog" and the other four fall while the picture is coming in. They are
    // accepted but must not carry the player past it.
    for (int tap = 0; tap < 5; ++tap) ASSERT_TRUE(game.TryTap("continueButton"));
    game.Settle();
    EXPECT_THAT(game.Pictures(), Contains("map.png"));
    game.Continue();
    EXPECT_TRUE(game.Shows("Rain"));
    EXPECT_THAT(game.Pictures(), Not(Contains("map.png")));
}

TEST(Stage, TheStoryOpensAndLocksTheTopBar) {
    Game game{Story({"{id: on, type: ShowTopPanel, isShow: true}", Line("Fog"),
                     "{id: off, type: ShowTopPanel, isShow: false}", Line("Rain")})};
    // The open bar offers its back arrow. Once the story has locked it, the handle that would
    // bring it out is gone as well.
    EXPECT_TRUE(game.CanTap("backButton"));
    game.Continue();
    EXPECT_FALSE(game.CanTap("backButton"));
    EXPECT_FALSE(game.CanTap("appearingButton"));
}

TEST(Stage, ATapBesideTheTopBarTurnsAPageAndATapOnItNeverDoes) {
    Game game{
        Story({"{id: bar, type: ShowTopPanel, isShow: true}", Line("Monday"), Line("Tuesday"), Line("Wednesday")})};
    // The chapter opens with the bar out, and the player reads on beside it.
    game.TouchAt({270, 700});
    game.Settle();
    EXPECT_TRUE(game.Shows("Tuesday"));

    // She brings it back, and taps the bar beside its back arrow as it comes, while it is out, and as it goes.
    enum class Moment { Coming, Out, Going };
    for (const Moment moment : {Moment::Coming, Moment::Out, Moment::Going}) {
        SCOPED_TRACE(static_cast<int>(moment));
        // Five seconds are enough for the bar to go in again, which brings back the handle that
        // the next line relies on.
        game.Wait(5);
        const ReachableControl handle = *game.Read().Find("appearingButton");
        // Level with the handle but 80 to the left of it, which is on the bar once that is out.
        const Vec2 onTheBar{handle.rect.x - 80, handle.tapPixel.y};
        ASSERT_TRUE(game.TryTap("appearingButton"));
        // After 0.12 seconds the bar is still on its way. The other two moments let it arrive
        // first.
        game.Wait(0.12);
        if (moment != Moment::Coming) game.Settle();
        if (moment == Moment::Going) {
            // Waits until the back arrow can't be tapped any more, 600 frames at most, and then
            // two frames longer, so that the tap meets the bar as it leaves.
            for (int frame = 0; frame < 600 && game.CanTap("backButton"); ++frame) game.Wait(Pilot::FrameSeconds);
            game.Wait(2 * Pilot::FrameSeconds);
        }
        game.TouchAt(onTheBar);
        game.Settle();
        // The tap must neither work the back arrow, which would change the scene, nor reach the
        // story below, which would show "Wednesday".
        EXPECT_EQ(game.SceneName(), "GameScene");
        EXPECT_TRUE(game.Shows("Tuesday"));
    }
}

// A player opens the bar with its handle to dress, and her first tap for the hanger lands just below it.
TEST(Stage, ATapBesideTheTopBarLeavesItOutForItsWholeWhile) {
    // The stray tap comes 0.3 seconds before each of these times, at 1.4 and 3.2, and the tap for
    // the hanger after them.
    for (const double aWhileLater : {1.7, 3.5}) {
        SCOPED_TRACE(aWhileLater);
        Game game{Story({Gift, WardrobeOn, Line("Fog"), Line("Rain"), Line("Snow")})};
        game.Tap("appearingButton");
        const ReachableControl hanger = *game.Read().Find("wardrobeButton");
        game.Wait(aWhileLater - 0.3);
        // Straight below the hanger and 20 past its lower edge, so it misses the bar and turns the
        // page to "Rain". The bar must stay out all the same, or the next tap would find no
        // hanger.
        game.TouchAt({hanger.tapPixel.x, hanger.rect.Max().y + 20});
        game.Settle();
        EXPECT_TRUE(game.Shows("Rain"));
        game.Wait(0.3);
        ASSERT_TRUE(game.TryTap("wardrobeButton"));
        game.Settle();
        EXPECT_TRUE(game.CanTap("crossButton"));
    }
}

}  // namespace
}  // namespace dogear
