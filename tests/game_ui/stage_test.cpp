/*
 * Steps a reading screen through frames and checks where its stage comes to rest. A normalized
 * place from 0 to 1 is set, moved to or restored from saved progress, and the tests read back the
 * camera's offset from the middle and the background's rectangle. One test needs no camera: it
 * stretches panels on a bare screen.
 */
#include "game_ui/reading_screen.h"
#include "game_ui/stage/view_start_position_changer.h"
#include "support/captured_log.h"

namespace dogear {
namespace {

// The stage is 3240 wide behind a screen of 1080.
constexpr float Shake = 3240 * 0.012f;
// Half the spare width is 1080; less one shake of 38.88 it leaves 1041.12 as the farthest offset
// to either side.
constexpr float Reach = (3240 - 1080) / 2.0f - Shake;

TEST(Camera, StaysOnTheStageWithRoomForOneShake) {
    ReadingScreen game;
    auto& camera = game.screen.GetCameraMover();
    // The offset is (normalized - 0.5) * 3240, so 0.75 gives 810. Both 0 and 1 would give 1620 to
    // a side, and are held at Reach.
    for (const auto& [normalized, position] :
         {std::pair{0.5f, 0.0f}, {0.75f, 810}, {0, -Reach}, {-3, -Reach}, {1, Reach}}) {
        camera.SetPosition(normalized);
        EXPECT_NEAR(camera.Position(), position, 0.01) << normalized;
    }

    // The camera still stands at Reach, with the stage's right edge at 540 + 1620 - 1041.12 =
    // 1118.88. A companion's shake uses up the spare 38.88 and puts that edge on the screen's, and
    // a second one must not add to it.
    for (int line = 0; line < 2; ++line) {
        camera.CharacterShake(CameraCharacterType::Companion);
        game.Run(1);
        EXPECT_NEAR(game.screen.GetCameraMover().GetBackground().CanvasRect().Max().x, 1080, 0.01);
    }
    camera.CharacterShake(CameraCharacterType::Player);
    game.Run(1);
    EXPECT_NEAR(camera.Position(), Reach, 0.01);
}

TEST(Camera, KeepsTheStageBehindAllOfAResizedScreenAndItsPlaceOnIt) {
    ReadingScreen game;
    auto& camera = game.screen.GetCameraMover();
    camera.SetPosition(0.75f);
    // Taller, shorter, and back: the window's edge is dragged, and a new shape comes in every frame or so.
    for (const ScreenMetrics metrics : {ScreenMetrics{630, 1400}, {630, 1120}, {630, 1260}, {540, 1080}}) {
        SCOPED_TRACE(metrics.height);
        game.display.Resize(metrics);
        game.Frame();
        const Rect screen = game.Root().CanvasRect();
        const Rect backdrop = camera.GetBackground().CanvasRect();
        EXPECT_LE(backdrop.y, screen.y);
        EXPECT_GE(backdrop.Max().y, screen.Max().y);
        // The place 0.75 is a quarter of the stage right of its middle, so the offset is measured
        // against the width the backdrop has after this resize.
        EXPECT_NEAR(camera.Position(), 0.25f * backdrop.width, 0.01);
    }
}

TEST(Camera, ReportsTheEndOfAMoveUnlessThePlayerHasLeft) {
    ReadingScreen game;
    auto& camera = game.screen.GetCameraMover();
    CancellationSource leaving;
    int arrivals = 0;
    camera.Move(
        1, 2, [&] { ++arrivals; }, leaving.Token());
    game.Run(1.9);
    EXPECT_EQ(arrivals, 0);
    game.Run(0.1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_NEAR(camera.Position(), Reach, 0.01);

    camera.Move(
        0, 2, [&] { ++arrivals; }, leaving.Token());
    // Cancelled before a single frame of the move; three seconds would outlast its two, yet the
    // count stays at 1.
    leaving.Cancel();
    game.Run(3);
    EXPECT_EQ(arrivals, 1);
}

TEST(ViewStartPositionChanger, StretchesEachListedPanelToItsAnchorsAndNoOther) {
    Screen screen;
    auto& framed = screen.Root().AddAt(Placement::Fill(Insets::All(10)));
    auto& topHalf = screen.Root().AddAt(Placement::Fill(Insets::All(10)));
    // The anchors span the upper half, 1080 to 2160 with y growing upwards. The negative size
    // delta takes 40 off each side's length until the changer removes it.
    topHalf.Place({.anchorMin = {0, 0.5f}, .anchorMax = {1, 1}, .sizeDelta = {-40, -40}});
    auto& unlisted = screen.Root().AddAt(Placement::Fill(Insets::All(10)));

    const ViewStartPositionChanger nothing({});
    EXPECT_EQ(framed.CanvasRect(), (Rect{10, 10, 1060, 2140}));
    // Constructing the changer does the work, and a null entry in its list is passed over.
    const ViewStartPositionChanger changer({&framed, nullptr, &topHalf});
    EXPECT_EQ(framed.CanvasRect(), (Rect{0, 0, 1080, 2160}));
    EXPECT_EQ(topHalf.CanvasRect(), (Rect{0, 1080, 1080, 1080}));
    EXPECT_EQ(unlisted.CanvasRect(), (Rect{10, 10, 1060, 2140}));
}

std::unique_ptr<StoryData> LoadFerry() {
    StoryData::Fields fields;
    fields.backgroundsContainer.backgrounds = {{"quay", {"quay.png"}}, {"cabin", {"cabin.png"}}};
    return std::make_unique<StoryData>(std::move(fields));
}

TEST(Backdrop, IsTheSavedOneFromTheFirstFrame) {
    // An unknown background falls back to the story's first, "quay", and keeps the saved place.
    // Without a saved background, a known story or an active one, there is no picture and the
    // camera stays in the middle.
    const struct {
        std::string activeStory, savedId, picture;
        float position;
    } cases[] = {{"ferry", "cabin", "cabin.png", 810},
                 {"ferry", "demolished", "quay.png", 810},
                 {"ferry", "", "", 0},
                 {"removed", "cabin", "", 0},
                 {"", "cabin", "", 0}};
    for (const auto& [activeStory, savedId, picture, position] : cases) {
        SCOPED_TRACE(testing::Message() << activeStory << "/" << savedId);
        CapturedLog log;
        ReadingScreen game;
        game.stories.Add("ferry", LoadFerry);
        UserData& userData = game.userDataService.GetUserData();
        // Both stories get progress, so "removed" differs from "ferry" only in having no story to
        // load. The progress has to be added before it is looked up and written to.
        for (const std::string id : {"ferry", "removed"}) {
            userData.AddStoryProgressIfNeeded(
                StoryDetailsData({.id = id, .chapters = {StoryDetailsChapterData({.id = "one"})}}));
            userData.GetStoryProgress(id)->GetGameProgressData().SetBackgroundId(savedId);
            userData.GetStoryProgress(id)->GetGameProgressData().SetBackgroundPosition(0.75f);
        }
        userData.SetActiveStoryId(activeStory);

        game.Frame();
        EXPECT_EQ(game.screen.GetCameraMover().GetBackground().GetSprite().path, picture);
        EXPECT_NEAR(game.screen.GetCameraMover().Position(), position, 0.01);
        EXPECT_THAT(log.errors, testing::IsEmpty());
    }
}

}  // namespace
}  // namespace dogear
