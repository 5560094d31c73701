/*
 * Feeds hand-made SDL events through the forwarding function into a test screen's input, runs a
 * frame after each, and counts the clicks that reach a button.
 */
#include "host/display/input_events.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/ui/controls.h"
#include "support/screen.h"

namespace dogear {
namespace {

TEST(ForwardInput, FingersAndTheMainButtonReachADenseScreenBetweenBars) {
    Screen screen;
    auto& corner = screen.Root().AddAt<Button>(Placement::At(Anchor::TopLeft, {80, 80}), "corner");
    int clicks = 0;
    corner.Listen(corner.OnClick, [&] { ++clicks; });

    // The button covers the window's points from (100, 0) to (120, 20).
    const WindowGeometry geometry{.windowSize = {470, 540}, .density = 2, .screenCorner = {200, 0}};
    const auto forward = [&](const SDL_Event& event) {
        ForwardInput(event, geometry, screen.runtime.GetInput());
        screen.Frame();
    };

    for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
        // SDL gives a finger's place as a fraction of the window, but the mouse's in points.
        forward({.tfinger = {.type = type, .fingerId = -1, .x = 110.0f / 470, .y = 10.0f / 540}});
    }
    EXPECT_EQ(clicks, 1);
    // The right button comes first and must add nothing, so the count goes from 1 to 2.
    for (const Uint8 button : {SDL_BUTTON_RIGHT, SDL_BUTTON_LEFT}) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            forward({.button = {.type = type, .button = button, .x = 110, .y = 10}});
        }
    }
    EXPECT_EQ(clicks, 2);
}

TEST(ForwardInput, SpaceEnterAndEscapeWorkOncePerPressHoweverLongTheyAreHeld) {
    Screen screen;
    auto& page = screen.Root().Add<Button>("page");
    page.SetKeys({Key::Space, Key::Enter, Key::Escape});
    int clicks = 0;
    page.Listen(page.OnClick, [&] { ++clicks; });
    screen.Frame();

    for (const SDL_Keycode key : {SDLK_SPACE, SDLK_RETURN, SDLK_KP_ENTER, SDLK_ESCAPE}) {
        // One fresh press and two repeats per key: four keys give 4 clicks, with Return and the
        // keypad's Enter counted apart.
        for (const Uint8 repeat : {0, 1, 1}) {
            const SDL_Event event{.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = key}}};
            ForwardInput(event, {}, screen.runtime.GetInput());
            screen.Frame();
        }
    }
    EXPECT_EQ(clicks, 4);
}

}  // namespace
}  // namespace dogear
