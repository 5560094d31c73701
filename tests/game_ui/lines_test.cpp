/*
 * Puts lines of narration, of the player and of companions on the screen and checks their typing,
 * layout, pictures and hand-over from one call to the next. A line goes through Setup, which fills
 * the view, and then Show or ShowMessage, which starts the typing. Finish waits for the view and
 * not for the typing, so a test that needs the whole text runs on or calls ShowTextImmediately.
 * The chooser decides which of the companion views takes the next speaker.
 */
#include "content/graph/view_nodes.h"
#include "game_ui/reading_screen.h"
#include "support/captured_log.h"

namespace dogear {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

// The length is 3 + 5 * (count - 1) characters, so Words(20) has 98. A count below one still gives
// "Low".
std::string Words(int count) {
    std::string text = "Low";
    for (int word = 1; word < count; ++word) text += " tide";
    return text;
}

struct Lines : testing::Test, ReadingScreen {
    using Screen::Run;

    void Say(DialogView& view, CharacterData& speaker, const std::string& message, bool isDialog = true) {
        speaker.SetCurrentEmotion(EmotionType::Neutral);
        view.Setup(speaker, message, true, isDialog);
        Finish(view.Show({}));
    }

    ContextView& narration = views.GetContextView();
    PlayerDialogView& playerView = views.GetPlayerDialogView();
    // Bound once, to the view that is active at the start; it stays the same view when the chooser
    // moves on to another.
    CompanionDialogView& companionView = views.GetCompanionDialogChooser().GetActiveView();

    CharacterData mara{"Mara", {{EmotionType::Neutral, {"mara"}}, {EmotionType::Sad, {"mara-sad"}}}};
    CharacterData ghost{"", {}};
    // Declared before robin, whose initializer takes its address.
    ClothesData coat{{.sprite = {"coat"}}};
    PlayerData robin{"Robin", {.clothesData = &coat}};
};

TEST_F(Lines, AreTypedAtASteadyPaceUntilATapCompletesThem) {
    // 45 units of UTF-16 with the markup: one second.
    const std::string shown = "The fog came in before the ferry left…";
    narration.Setup("The harbour", "The fog came in <i>before</i> the ferry left…", ContextType::Default);
    Finish(narration.Show({}));
    // The seven units of markup count towards the pace: without them 38 units would be typed in
    // about 0.84 seconds, and the text would already be complete here.
    Run(0.9);
    EXPECT_FALSE(narration.IsTextAnimationEnded());
    EXPECT_FALSE(Shows(shown));
    Run(0.1);
    EXPECT_TRUE(narration.IsTextAnimationEnded());

    // Showing the message again resumes its awaiter without a single frame, yet the typing starts
    // over, so the full text is gone until it is completed by hand.
    EXPECT_EQ(Finish(narration.ShowMessage({})), 0);
    EXPECT_FALSE(Shows(shown));
    narration.ShowTextImmediately();
    EXPECT_TRUE(Shows(shown));
    EXPECT_TRUE(narration.IsTextAnimationEnded());
}

TEST(ReadingLookValues, GivenToTheScreenOnceSetThePaceOfEveryLine) {
    ReadingScreen screen({.charactersPerSecond = 10});
    CharacterData mara{"Mara", {{EmotionType::Neutral, {"mara"}}}};
    ClothesData coat{{.sprite = {"coat"}}};
    PlayerData robin{"Robin", {.clothesData = &coat}};
    const std::string message = "The fog came in fast";  // 20 units: two seconds.

    ContextView& narration = screen.views.GetContextView();
    PlayerDialogView& player = screen.views.GetPlayerDialogView();
    CompanionDialogView& companion = screen.views.GetCompanionDialogChooser().GetActiveView();
    narration.Setup("", message, ContextType::Default);
    mara.SetCurrentEmotion(EmotionType::Neutral);
    companion.Setup(mara, message, true, true);
    robin.SetCurrentEmotion(EmotionType::Neutral);
    player.Setup(robin, message, true, true);
    // All three were set up beforehand, and the later ones wait for seconds before their turn.
    // They still take their full two seconds, because typing begins with the show and not with
    // Setup. The list type is spelled out since three different pointer types would not deduce
    // one.
    for (BaseGameView* view : std::initializer_list<BaseGameView*>{&narration, &companion, &player}) {
        screen.Finish(view->Show({}));
        screen.Run(1.9);
        EXPECT_FALSE(view->IsTextAnimationEnded());
        screen.Run(0.1);
        EXPECT_TRUE(view->IsTextAnimationEnded());
        screen.Finish(view->Hide({}));
    }
}

TEST_F(Lines, KeepALongNameOnTheScreenAndALongMessageClearOfTheHint) {
    CharacterData speaker{Words(30), {{EmotionType::Neutral, {"mara"}}}};
    Say(companionView, speaker, Words(100));
    companionView.ShowTextImmediately();
    // Seven seconds outlast the player's idle wait, which is six in the shell tests, so the hint
    // is up. FindLabel would give null for it earlier.
    Run(7);

    const Rect message = FindLabel(Words(100))->CanvasRect();
    EXPECT_LT(FindLabel(Words(30))->CanvasRect().Max().x, message.Max().x);
    EXPECT_GT(message.y, FindLabel("Tap to continue")->Parent()->CanvasRect().Max().y);
}

TEST_F(Lines, AreMeasuredInTheFontThatTheyAreDrawnIn) {
    // The label's parent must be as high as the text needs at the label's width, to within half a
    // unit. A height measured in another font would be off by a line wherever the wrapping
    // differs.
    const auto expectAFit = [this](ContextView& view, const std::string& message) {
        Finish(view.ShowMessage({}));
        view.ShowTextImmediately();
        const Label& label = *FindLabel(message);
        EXPECT_NEAR(label.Parent()->Size().y, label.PreferredHeight(label.Size().x), 0.5) << message;
    };
    Finish(narration.Show({}));
    // Brings the view up with no text, so that the loop needs only Setup and ShowMessage for each
    // length.
    Say(playerView, robin, "");
    // Some of these lengths wrap differently from font to font.
    for (int words = 15; words < 35; ++words) {
        for (const bool isPlain : {true, false}) {
            narration.Setup("", Words(words), isPlain ? ContextType::Default : ContextType::Bold);
            expectAFit(narration, Words(words));
            // The question mark keeps this text apart from the narration's, which is on the screen
            // too: FindLabel goes by the exact text and returns the first match.
            playerView.Setup(robin, Words(words) + "?", false, isPlain);
            expectAFit(playerView.GetContextView(), Words(words) + "?");
        }
    }
}

TEST_F(Lines, KeepAFastReaderWaitingForLessThanHalfASecond) {
    Say(playerView, robin, Words(20));
    companionView.Setup(mara, Words(30), false, true);
    // The two are added because one speaker leaves before the next arrives. Typing is not part of
    // it: 148 units at 45 a second would alone take more than three seconds.
    EXPECT_LT(Finish(playerView.Hide({})) + Finish(companionView.Show({})), 0.41);
    companionView.Setup(mara, Words(2), false, true);
    // The same speaker going on needs only a new bubble, which is quicker than a whole new view.
    EXPECT_LT(Finish(companionView.ShowBubble({})), 0.11);
}

TEST_F(Lines, LetATapOnTheBubbleGoOn) {
    Hear(views.GetGameView().OnContinueButtonClicked, "continue");
    Say(companionView, mara, "You came.");
    // No control has this name, so TapOn falls back to the label that shows it.
    TapOn("Mara");
    Tap(companionView.GetContextView().MessageCard());
    EXPECT_THAT(heard, ElementsAre("continue", "continue"));
}

TEST_F(Lines, EndAsTheLastCallAsksAtWhicheverStepItTakesOver) {
    // Each round lets the second call cut in one frame later, from the very moment of the first
    // call to 19 frames into it.
    for (int frames = 0; frames < 20; ++frames) {
        SCOPED_TRACE(frames);
        companionView.Setup(mara, Words(20), false, true);
        const auto show = Start(companionView.Show({}));
        Run(frames * FrameSeconds);
        Start(companionView.Hide({}));
        Run(0.5);
        EXPECT_TRUE(*show);
        EXPECT_FALSE(Shows("Mara"));
        // The hide must end the typing as well: 98 units need about 2.2 seconds, more than the
        // hide is given here.
        EXPECT_TRUE(companionView.IsTextAnimationEnded());

        Finish(companionView.Show({}));
        const auto hide = Start(companionView.Hide({}));
        Run(frames * FrameSeconds);
        Start(companionView.Show({}));
        // Leaves time for the show and for typing all 98 units.
        Run(3);
        EXPECT_TRUE(*hide);
        EXPECT_TRUE(Shows(Words(20)));
        Finish(companionView.Hide({}));
    }
}

TEST_F(Lines, KeepTheSpeakerInHerPlaceAsHerBubbleComesAndGoes) {
    const auto whereStands = [this](DialogView& view, const std::string& picture) {
        for (const Image* image : Visible<Image>(&view)) {
            if (image->GetSprite().path == picture) return image->CanvasRect();
        }
        ADD_FAILURE() << "No " << picture;
        return Rect{};
    };
    for (const auto& [view, speaker, picture] :
         {std::tuple<DialogView*, CharacterData*, std::string>{&companionView, &mara, "mara"},
          {&playerView, &robin, "coat"}}) {
        SCOPED_TRACE(picture);
        speaker->SetCurrentEmotion(EmotionType::Neutral);
        view->Setup(*speaker, "You came.", true, true);
        Start(view->Show({}));
        // One frame lifts the view from full transparency; until then Visible would skip it and no
        // picture would be found.
        Frame();
        const Rect atFirst = whereStands(*view, picture);
        Run(3);
        // The rectangles are compared exactly, so even a slight drift of the picture with the
        // bubble's movement fails.
        EXPECT_EQ(whereStands(*view, picture), atFirst);
        Start(view->Hide({}));
        Run(0.1);
        EXPECT_EQ(whereStands(*view, picture), atFirst);
        Run(3);
    }
}

TEST_F(Lines, ShowThePlayersNameLetterForLetterAndHerLatestOutfit) {
    robin.SetName("<size=900>R");
    Say(playerView, robin, "Hello.");
    // ShownText leaves markup out, as with the italics above, so the tag is found here only if the
    // name is not read as markup.
    EXPECT_TRUE(Shows("<size=900>R"));

    ClothesData gown{{.sprite = {"gown"}}};
    robin.SetClothesData(gown);
    // Picks up the new outfit in a view that is already showing, with no new Setup or Show.
    playerView.SetupCharacter();
    EXPECT_THAT(Pictures(playerView), Contains("gown"));
}

TEST_F(Lines, ACompanionWithoutAPictureKeepsHerOwnButNeverAnothers) {
    Say(companionView, mara, "You came.");
    // Mara has pictures for neutral and sad only, so the neutral one stays and the icon alone
    // tells the emotion.
    companionView.SetEmotion(EmotionType::Angry, false);
    Run(1);
    EXPECT_THAT(Pictures(companionView), IsSupersetOf({"mara", "icons/emotion-angry.png"}));

    Say(companionView, ghost, "So did I.");
    EXPECT_THAT(Pictures(companionView), Not(Contains("mara")));
}

TEST_F(Lines, GoToTheOtherViewOnlyWhenAnotherCompanionIsOnScreen) {
    auto& chooser = views.GetCompanionDialogChooser();
    const auto viewFor = [&](CharacterData& speaker, BaseGameView* onScreen) {
        auto& view = chooser.GetView(onScreen, DialogNode({.characterData = &speaker}));
        // Gives the view its speaker, as the game would, so that the next GetView has somebody to
        // compare with.
        view.Setup(speaker, "", false, true);
        return &view;
    };
    auto* first = viewFor(mara, nullptr);
    EXPECT_EQ(viewFor(mara, first), first);
    auto* second = viewFor(ghost, first);
    EXPECT_NE(second, first);
    EXPECT_EQ(viewFor(mara, second), first);
    // With the narration on the screen no companion has to leave, so ghost takes over the active
    // view although Mara spoke there last.
    EXPECT_EQ(viewFor(ghost, &narration), first);
    EXPECT_EQ(viewFor(mara, &playerView), first);
}

TEST_F(Lines, ACrossFadeKeepsAnOpaquePictureUnderTheNewOne) {
    auto& picture = Root().Add<ChangeSpriteAnimation>();
    picture.SetSprite({"one"});
    for (const auto& [old, next] : {std::pair{"one", "two"}, {"two", "three"}, {"three", "four"}}) {
        picture.ChangeSprite({next});
        // Stops part of the way through the cross-fade, so the next change begins before this one
        // is over, and its half-faded picture must become the opaque one below.
        Run(0.2);
        EXPECT_THAT(Pictures(picture), ElementsAre(old, next));
        EXPECT_EQ(Visible<Image>(&picture).front()->GetColor().a, 1);
    }
    // Setting a sprite outright ends the running change: neither "three" nor "four" may come back.
    picture.SetSprite({"five"});
    Run(1);
    EXPECT_THAT(Pictures(picture), ElementsAre("five"));
}

}  // namespace
}  // namespace dogear
