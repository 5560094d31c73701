/*
 * Turns SDL events into touches, wheel turns, text and keys for the game's input. The event's type
 * picks the path: positions go through the window's geometry to pixels of the game's screen, and
 * key presses through a table that drops those without a use. The left mouse button acts as a
 * finger.
 */
#include "host/display/input_events.h"

#include <SDL.h>

#include <limits>
#include <optional>

#include "platform/ui/input.h"

namespace dogear {
namespace {

/// The key, unless the press is the system's repeat of one held down.
std::optional<Key> Once(const SDL_KeyboardEvent& event, Key key) {
    return event.repeat ? std::nullopt : std::optional(key);
}

std::optional<Key> KeyOf(const SDL_KeyboardEvent& event) {
    switch (event.keysym.sym) {
        // The editing keys do repeat, so holding Backspace goes on deleting.
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        // Held down, these would race through the story.
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Once(event, Key::Enter);
        case SDLK_SPACE: return Once(event, Key::Space);
        case SDLK_ESCAPE: return Once(event, Key::Escape);
        case SDLK_F12: return Once(event, Key::DeveloperOverlay);
        // Without Ctrl this is no key: the letter itself comes as SDL_TEXTINPUT.
        case SDLK_v: return event.keysym.mod & KMOD_CTRL ? std::optional(Key::Paste) : std::nullopt;
        default: return std::nullopt;
    }
}

Touch TouchOf(const SDL_TouchFingerEvent& finger, TouchPhase phase, const WindowGeometry& geometry) {
    // SDL's finger id has 64 bits; the low 31 fit an int and are never negative.
    const auto id = static_cast<int>(finger.fingerId & std::numeric_limits<int>::max());
    // SDL gives a finger's place as a share of the window, so it is scaled to points first. In a
    // window 400 points wide, with density 2 and the corner at 100, 0.5 becomes 200 points, then
    // 400 - 100 = 300.
    return {id, phase, geometry.ToScreen(Vec2{finger.x, finger.y} * geometry.windowSize)};
}

}  // namespace

void ForwardInput(const SDL_Event& event, const WindowGeometry& geometry, Input& input) {
    const auto pixel = [&](int x, int y) { return geometry.ToScreen({static_cast<float>(x), static_cast<float>(y)}); };
    switch (event.type) {
        case SDL_FINGERDOWN: return input.PushTouch(TouchOf(event.tfinger, TouchPhase::Began, geometry));
        case SDL_FINGERMOTION: return input.PushTouch(TouchOf(event.tfinger, TouchPhase::Moved, geometry));
        case SDL_FINGERUP: return input.PushTouch(TouchOf(event.tfinger, TouchPhase::Ended, geometry));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) return;
            const TouchPhase phase = event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended;
            return input.PushTouch({Touch::MouseId, phase, pixel(event.button.x, event.button.y)});
        }
        case SDL_MOUSEMOTION:
            // Without the left button held, the mouse only hovers, which is no touch.
            if ((event.motion.state & SDL_BUTTON_LMASK) == 0) return;
            return input.PushTouch({Touch::MouseId, TouchPhase::Moved, pixel(event.motion.x, event.motion.y)});
        case SDL_MOUSEWHEEL:
            // Only x changes its sign: a turn of (1, 2) is passed on as (-1, 2).
            return input.PushWheel(pixel(event.wheel.mouseX, event.wheel.mouseY),
                                   {-event.wheel.preciseX, event.wheel.preciseY});
        case SDL_TEXTINPUT: return input.PushText(event.text.text);
        case SDL_KEYDOWN:
            if (const auto key = KeyOf(event.key)) input.PushKey(*key);
            return;
        default: return;
    }
}

}  // namespace dogear
