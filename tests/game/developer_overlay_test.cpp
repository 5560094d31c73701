/*
 * Checks the developer overlay: what opens and closes it, that a release build never shows it, how
 * its form moves the saved place, and how it is laid out. Tests use whether Apply can be tapped as
 * the sign that the overlay is open. Input goes through the helpers for fingers, through a key, or
 * straight to the DebugGui object. The overlay keeps its state between steps, so the order of
 * toggles within a test matters.
 */
#include "app/overlay/debug_gui.h"
#include "game/lobby/lobby_game.h"
#include "platform/ui/canvas.h"
#include "widgets/theme.h"

namespace dogear {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// The tests of these settings.
const ShowsSettings shown{{"isDev", "DeveloperOverlay.FourFingersOrF12ToggleItInADeveloperBuildOnly"}};

TestContent TwoChapters(bool isDev) {
    return Chapters({{.nodes = {Line("Fog"), Line("Rain")}}, {.nodes = {Line("Dawn")}, .laterNodes = {Line("Noon")}}},
                    isDev);
}

void TapWithFingers(Game& game, int count) {
    // Every finger goes down before the first is lifted, so all of them are on the screen together
    // for a moment.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Cancelled}) {
        for (int finger = 0; finger < count; ++finger) game.Finger({finger, phase, {400, 300}});
    }
}

/// All the fingers of a hand land in one frame, and lift in the next.
void LandAtOnce(Game& game, int count) {
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Cancelled}) {
        for (int finger = 0; finger < count; ++finger) {
            // Pushed straight into the input without running a frame; the wait after the loop lets
            // the game see the whole hand at once.
            game.GetRuntime().GetInput().PushTouch({finger, phase, {400, 300}});
        }
        game.Wait(0.02);
    }
}

// Fills in the three fields and applies them. The overlay must be open already, and stays open for
// the next call.
void Apply(Game& game, const std::string& story, const std::string& chapter, const std::string& scene) {
    for (const auto& [field, text] : {std::pair("storyId", story), {"chapterId", chapter}, {"sceneId", scene}}) {
        game.Tap(field);
        // Clears what the field held from the call before; a text longer than 20 characters would
        // leave a rest in front of the new one.
        game.Erase(20);
        game.Type(text);
    }
    game.Tap("Apply");
}

TEST(DeveloperOverlay, FourFingersOrF12ToggleItInADeveloperBuildOnly) {
    {
        Game release{TwoChapters(false)};
        TapWithFingers(release, 4);
        EXPECT_FALSE(release.CanTap("Apply"));
    }
    Game game{TwoChapters(true)};
    TapWithFingers(game, 3);
    EXPECT_FALSE(game.CanTap("Apply"));
    TapWithFingers(game, 4);
    EXPECT_TRUE(game.CanTap("Apply"));
    // The key closes what the fingers opened: both work on the same state.
    game.Press(Key::DeveloperOverlay);
    EXPECT_FALSE(game.CanTap("Apply"));
}

TEST(DeveloperOverlay, MadeInAReleaseBuildAnywayItNeverShows) {
    Game release{TwoChapters(false)};
    ProjectServices& services = release.Services();
    // Puts an overlay into the release build by hand, so that the refusal is tested in the overlay
    // itself and not just in whether one was made.
    auto& overlay = release.GetRuntime().AddOverlay().Add<DebugGui>(services.settings.build, services.userDataService,
                                                                    services.galleryContentData);
    EXPECT_FALSE(overlay.IsDevBuild());
    TapWithFingers(release, 4);
    release.Press(Key::DeveloperOverlay);
    // The third way in, past all input: even a direct call must not show it.
    overlay.ToggleActive();
    EXPECT_FALSE(release.CanTap("Apply"));

    Game developer{TwoChapters(true)};
    // The overlay is the first child of the last canvas. The cast to a reference throws if
    // something else stands there, so a changed order fails the test loudly.
    EXPECT_TRUE(dynamic_cast<DebugGui&>(*developer.GetRuntime().Canvases().back()->Children().front()).IsDevBuild());
}

TEST(DeveloperOverlay, TheMouseSecondaryButtonTogglesIt) {
    Game game{TwoChapters(true)};
    auto& overlay = dynamic_cast<DebugGui&>(*game.GetRuntime().Canvases().back()->Children().front());
    overlay.ProcessMouseTouch(DebugGui::MouseButton::Main);
    EXPECT_FALSE(game.CanTap("Apply"));
    overlay.ProcessMouseTouch(DebugGui::MouseButton::Secondary);
    EXPECT_TRUE(game.CanTap("Apply"));
}

TEST(DeveloperOverlay, AHandIsCountedOnceAllOfItHasLanded) {
    Game game{TwoChapters(true)};
    // Five fingers pass through four on the way if they are counted one by one, which would toggle
    // the overlay. Counted when the frame is complete, they are five and do nothing.
    LandAtOnce(game, 5);
    EXPECT_FALSE(game.CanTap("Apply"));
    LandAtOnce(game, 4);
    EXPECT_TRUE(game.CanTap("Apply"));
}

TEST(DeveloperOverlay, MovesTheSavedPlaceOrSaysWhyNot) {
    Game game{TwoChapters(true)};
    game.Press(Key::DeveloperOverlay);
    // The first call fails on the story and the second, with a known story, on the chapter.
    // Neither may change the place, which stays at ch1.
    Apply(game, "nowhere", "ch2", "later");
    Apply(game, "ferry", "ch9", "later");
    EXPECT_THAT(game.Logged("warning"),
                ElementsAre("DebugGui, There is no story in user data with id 'nowhere'",
                            "DebugGui, There is no chapter data in StoryProgressData with id 'ch9'"));
    EXPECT_EQ(game.Progress().GetChapterId(), "ch1");

    Apply(game, "ferry", "ch2", "later");
    EXPECT_THAT(game.Logged("info"), Contains("<color=00FF00FF>Story setting applied!</color>"));
    // The form keeps its earlier messages and adds the new one below, without the colour tags that
    // the log holds.
    EXPECT_THAT(game.Read().texts, Contains(HasSubstr("with id 'ch9'\nStory setting applied!")));
    game.Relaunch();
    // Noon stands only in the later scene of ch2, so seeing it after a relaunch proves that
    // chapter and scene were both saved.
    EXPECT_TRUE(game.Shows("Noon"));
}

TEST(DeveloperOverlay, IsSetAsThePopupsAreOverAllOfTheScreen) {
    struct Shape {
        PixelSize size;
        int topInset = 0;
        int bottomInset = 0;
    };
    // The second shape has insets: of its 1170 pixels the form may use those from 90 to 1110, less
    // the margin at each end.
    for (const Shape shape : {Shape{{540, 1080}}, Shape{{540, 1170}, 90, 60}}) {
        SCOPED_TRACE(shape.size.height);
        Game game{TwoChapters(true),
                  {},
                  {.game = {.size = shape.size, .topInset = shape.topInset, .bottomInset = shape.bottomInset}}};
        game.Press(Key::DeveloperOverlay);
        const ScreenReading screen = game.Read();
        const Canvas& overlay = *game.GetRuntime().Canvases().back();

        // Its dim takes every touch beside the form: nothing of the story under it can be reached.
        std::vector<std::string> names;
        for (const auto& control : screen.controls) names.push_back(control.name);
        EXPECT_THAT(names, ElementsAre("storyId", "chapterId", "sceneId", "applyButton"));

        // The theme's margin is in canvas units and the controls' rectangles are in pixels, so it
        // is scaled before they are compared.
        const float margin = Theme::Margin * overlay.ScaleFactor();
        for (const auto& control : screen.controls) {
            EXPECT_GE(control.rect.x, margin) << control.name;
            EXPECT_LE(control.rect.Max().x, static_cast<float>(shape.size.width) - margin) << control.name;
            EXPECT_GE(control.rect.y, static_cast<float>(shape.topInset) + margin) << control.name;
            EXPECT_LE(control.rect.Max().y, static_cast<float>(shape.size.height - shape.bottomInset) - margin);
            for (const auto& other : screen.controls) {
                if (&other == &control) continue;
                EXPECT_TRUE(control.rect.Intersection(other.rect).IsEmpty()) << control.name << " and " << other.name;
            }
        }
        // Each field's name stands clear of the fields and the button, so its border shows whole.
        for (const std::string_view name : {"storyId", "chapterId", "sceneId"}) {
            const auto* caption = FindActive<Label>(overlay, [&](const Label& label) { return label.Text() == name; });
            ASSERT_NE(caption, nullptr) << name;
            const Rect seen = caption->CanvasRect();
            // The upper edge in the canvas is the largest y, while in pixels y grows downwards; so
            // this corner becomes the origin of the rectangle in pixels.
            const Vec2 corner = overlay.PixelAt({seen.x, seen.Max().y});
            const float scale = overlay.ScaleFactor();
            const Rect pixels{corner.x, corner.y, seen.width * scale, seen.height * scale};
            for (const auto& control : screen.controls) {
                EXPECT_TRUE(pixels.Intersection(control.rect).IsEmpty()) << name << " and " << control.name;
            }
        }
    }
}

}  // namespace
}  // namespace dogear
