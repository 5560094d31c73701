/*
 * Runs a whole Runtime on a simulated screen and clock to test scene switches, touches, focus and
 * game time. DoorScene and the fixture write what happens into a shared journal, and most tests
 * compare its entries and their order. OpenDoorScene clears the journal, so that only what follows
 * the opening is seen.
 */
#include "platform/runtime.h"

#include <gmock/gmock.h>

#include "platform/ui/controls.h"
#include "support/captured_log.h"
#include "support/screen.h"

namespace dogear {
namespace {

using enum TouchPhase;
using testing::ElementsAre;
using Journal = std::vector<std::string>;

/// One button that leads on to another scene like it.
class DoorScene : public Scene {
public:
    DoorScene(Runtime& runtime, Journal& journal) : Scene(runtime), journal(journal) {
        auto& door = GetCanvas().Add<Button>("door");
        door.Listen(door.OnClick, [&] {
            journal.emplace_back("click");
            runtime.Scenes().Load("Door");
        });
        GetScope().Spawn(Linger());
    }
    // Runs before the destructor of Scene. For "task dropped" to come first, the scene's tasks
    // have to be ended before destruction begins.
    ~DoorScene() override { journal.emplace_back("scene ended"); }

    void OnFirstFrame() override { journal.emplace_back("first frame"); }

private:
    Task Linger() {
        // A shared_ptr calls its deleter even for a null pointer, so this notes the moment when
        // the coroutine's frame is destroyed.
        const std::shared_ptr<void> farewell(nullptr, [this](void*) { journal.emplace_back("task dropped"); });
        co_await GetScope().Delay(1000);
    }

    Journal& journal;
};

struct Frames : testing::Test {
    Frames() {
        scenes.Register("Door", [this] { return std::make_unique<DoorScene>(runtime, journal); });
    }

    void OpenDoorScene() {
        scenes.Load("Door");
        screen.Frame();
        journal.clear();
    }
    Task NoteAfter(double seconds) {
        // Waits on the runtime's scope, so a change of scene doesn't end it.
        co_await runtime.GetScope().Delay(seconds);
        journal.emplace_back("due");
    }

    // Declared before screen and so destroyed after it: a scene that closes with the runtime still
    // writes here.
    Journal journal;
    Screen screen;
    Runtime& runtime = screen.runtime;
    SceneManager& scenes = runtime.Scenes();
};

TEST_F(Frames, ADoubleTapLeavesASceneOnceAndItsTasksEndBeforeIt) {
    OpenDoorScene();
    // All four touches are queued before a frame runs. The second tap must neither click again nor
    // reach the button of the next scene.
    for (const auto phase : {Began, Ended, Began, Ended}) screen.Push(phase, {100, 100});
    screen.Run(0.1);
    EXPECT_THAT(journal, ElementsAre("click", "task dropped", "scene ended", "first frame"));
}

TEST_F(Frames, AFingerHeldAcrossASwitchClicksNothingAndKeepsNoOtherOut) {
    OpenDoorScene();
    screen.Push(Began, {100, 100}, 1);
    screen.Frame();
    OpenDoorScene();
    // The new scene has a button at the same spot, but this finger went down in the old one.
    // Finger 2 is then held across the next switch and must not block the tap there.
    screen.Push(Ended, {100, 100}, 1);
    screen.Push(Began, {100, 100}, 2);
    screen.Frame();
    EXPECT_THAT(journal, testing::IsEmpty());

    OpenDoorScene();
    screen.Tap({100, 100});
    EXPECT_THAT(journal, testing::Contains("click"));
}

TEST_F(Frames, AHeldBackLoadWaitsUntilItIsAllowed) {
    const auto load = scenes.LoadAsync("Door");
    load->SetAllowsActivation(false);
    screen.Run(1);
    EXPECT_LT(load->Progress(), 1);
    EXPECT_NE(scenes.OpenSceneName(), "Door");

    load->SetAllowsActivation(true);
    // The allowed load needs a frame to open its scene, so the loop may not rest.
    EXPECT_FALSE(screen.IsAtRest());
    screen.Frame();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(scenes.OpenSceneName(), "Door");
}

TEST_F(Frames, AnUnknownSceneIsLoggedAndChangesNothing) {
    CapturedLog log;
    OpenDoorScene();
    scenes.Load("Nowhere");
    // The handle is already done, so code that waits for it isn't stuck.
    EXPECT_TRUE(scenes.LoadAsync("Nowhere")->IsDone());
    screen.Frame();
    EXPECT_EQ(log.errors.size(), 2);
    EXPECT_THAT(journal, testing::IsEmpty());
}

TEST_F(Frames, GameTimeFollowsASleepButNotTheBackground) {
    runtime.GetScope().Spawn(NoteAfter(100));
    screen.clock.Advance(30);
    EXPECT_NEAR(runtime.SecondsUntilNextFrame().value(), 70, 1e-6);

    runtime.SetFocus(false);
    screen.Frame(500);
    EXPECT_TRUE(screen.IsAtRest());
    runtime.SetFocus(true);
    // 30 seconds asleep and 69 now make 99. The 500 in the background don't count, and one more
    // second makes the task due.
    screen.Frame(69);
    EXPECT_THAT(journal, testing::IsEmpty());
    screen.Frame(1);
    EXPECT_THAT(journal, ElementsAre("due"));
}

TEST_F(Frames, ATimerStartedOnReturnIsNotShortenedByTheSleepBefore) {
    runtime.GetScope().Listen(runtime.OnFocusChanged, [&](bool hasFocus) {
        if (hasFocus) runtime.GetScope().Spawn(NoteAfter(60));
    });
    // No frame has seen this hour when the focus returns, so it must not be charged to the timer
    // that the listener starts.
    screen.clock.Advance(3600);
    runtime.SetFocus(false);
    runtime.SetFocus(true);
    EXPECT_NEAR(runtime.SecondsUntilNextFrame().value(), 60, 1e-6);
}

TEST_F(Frames, WhatAListenerSavesAsTheFocusGoesIsOnDisk) {
    runtime.GetScope().Listen(runtime.OnFocusChanged, [&](bool) { screen.preferences.SetString("key", "saved"); });
    // The flush has to follow the listeners, or the value set there would miss it.
    runtime.SetFocus(false);
    EXPECT_EQ(screen.preferences.flushed["key"], "saved");
}

TEST_F(Frames, AFrameThatBlocksCostsLittleGameTime) {
    // Moves the clock on during the frame itself. The next one is given no time of its own, so its
    // 0.1 is all that remains of the 3 seconds.
    runtime.GetScope().Play(Tween().OnComplete([&] { screen.clock.Advance(3); }));
    screen.Frame();
    screen.Frame(0);
    EXPECT_NEAR(runtime.GetScope().DeltaTime(), 0.1, 1e-6);
}

}  // namespace
}  // namespace dogear
