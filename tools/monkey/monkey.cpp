/*
 * Plays the game with random commands and has every one of them audited. A move picks a command
 * from what is on the screen or at random, and all commands pass through Do, which announces, runs
 * and checks them. Between moves a PatientPlayer's advice is sometimes followed instead, to read
 * on or to return to the lobby, and it counts as a failure if that takes too many commands. The
 * seed sets both the random choices and the screen's size.
 */
#include "monkey/monkey.h"

#include <fmt/core.h>

#include "pilot/commands.h"

namespace dogear {
namespace {

/// Small screens, since drawing is the slowest thing that the monkey does.
Options WithScreen(Options options, unsigned seed) {
    constexpr PixelSize Sizes[] = {{270, 540}, {270, 480}, {270, 630}, {360, 480}};
    // Seed 6 gives 6 % 4 = 2, the 270x630 screen, the only one tall enough for insets: 24 at the
    // top and 12 at the bottom.
    options.size = Sizes[seed % std::size(Sizes)];
    options.topInset = options.size->height > 600 ? 24 : 0;
    options.bottomInset = options.topInset / 2;
    return options;
}

bool LeavesStory(const ReachableControl& control) {
    return control.name == "backButton" || control.name == "crossButton";
}

}  // namespace

// The pilot is built from the adjusted options, so options must be declared before pilot.
Monkey::Monkey(Options game, unsigned seed)
    : random(seed), options(WithScreen(std::move(game), seed)), pilot({.game = options}) {}

void Monkey::Play(int moves) {
    for (int i = 0; i < moves; ++i) {
        Move();
        // In 2000 moves that makes about 50 reads and 4 trips to the lobby.
        if (OneIn(40)) ReadOn();
        if (OneIn(500)) GoToLobby();
    }
    // Even after all that, a patient player must still find the way out.
    GoToLobby();
}

std::string Monkey::PilotArguments() const {
    return fmt::format("--content '{}' --size {}x{} --safe-area {},{}", options.contentFolder.string(),
                       options.size->width, options.size->height, options.topInset, options.bottomInset);
}

void Monkey::Move() {
    struct Kind {
        unsigned perThousand;
        void (Monkey::*make)();
    };
    // The shares must add up to 1000, or some rolls would make no move. A roll of 700 passes
    // TapControl (288 left) and Wait (18 left) and falls to TouchAnywhere, since 18 < 70.
    static constexpr Kind Kinds[] = {
        {412, &Monkey::TapControl}, {270, &Monkey::Wait},        {70, &Monkey::TouchAnywhere}, {50, &Monkey::Drag},
        {50, &Monkey::MoveFinger},  {35, &Monkey::OpenWardrobe}, {30, &Monkey::Type},          {15, &Monkey::Interrupt},
        {5, &Monkey::ChangeDevice}, {3, &Monkey::Draw},          {60, &Monkey::Stall},
    };

    // While one finger is down the others are ignored, so it must not stay for long.
    if (!fingers.empty() && !OneIn(3)) return OneIn(2) ? LiftFinger() : MoveFinger();
    unsigned roll = Below(1000);
    for (const Kind& kind : Kinds) {
        if (roll < kind.perThousand) return (this->*kind.make)();
        roll -= kind.perThousand;
    }
}

void Monkey::TapControl() {
    const ScreenReading screen = pilot.Read();
    if (screen.controls.empty()) return Wait();
    const ReachableControl& control = screen.controls[Below(screen.controls.size())];
    if (LeavesStory(control) && !OneIn(5)) return Wait();
    Tap(control);
    // The second tap repeats the first without another look at the screen, so it may hit whatever
    // the first one opened.
    if (OneIn(8)) Tap(control);
}

void Monkey::TouchAnywhere() {
    Do("touch " + AnyPixel());
}

void Monkey::Drag() {
    const std::string from = AimedPixel(pilot.Read());
    if (OneIn(8)) return Do(fmt::format("wheel {} {}", from, OneOf({"0 1", "0 -1", "0 -30", "2 0", "-2 0"})));
    const std::string to = AnyPixel();
    Do(fmt::format("drag {} {} {}", from, to, OneOf({"0", "0.05", "0.1", "0.4"})));
}

void Monkey::Stall() {
    std::string command = fmt::format("stall {}", OneOf({"0", "0", "0.3", "4"}));
    const ScreenReading screen = pilot.Read();
    // Adds 0 to 4 taps, all aimed at the screen as it is before the stall.
    for (unsigned taps = Below(5); taps > 0; --taps) command += ' ' + AimedPixel(screen);
    Do(command);
}

void Monkey::MoveFinger() {
    const unsigned finger = Below(5);
    // Must be asked before the next line, which puts the finger in the map.
    const char* phase = fingers.contains(finger) ? "move" : "down";
    fingers[finger] = AimedPixel(pilot.Read());
    Do(fmt::format("finger {} {} {}", finger, phase, fingers[finger]));
}

void Monkey::LiftFinger() {
    // Needs at least one finger down, which both callers check. Taking it out of the map also
    // gives the pixel where it was last.
    const auto lifted = fingers.extract(std::next(fingers.begin(), Below(fingers.size())));
    Do(fmt::format("finger {} {} {}", lifted.key(), OneIn(6) ? "cancel" : "up", lifted.mapped()));
}

void Monkey::Type() {
    // Away from a field, the keys of a player at a desk.
    if (!pilot.GetRuntime().GetInput().IsEditingText()) {
        return OneIn(4) ? Do(fmt::format("key {}", OneOf({"space", "enter", "escape", "f12"}))) : TapControl();
    }
    if (OneIn(8)) return Do(fmt::format("key {}", OneOf({"enter", "enter", "space", "escape"})));
    if (OneIn(3)) return Do(fmt::format("erase {}", OneOf({"1", "3", "40"})));
    // Markup, placeholders, quotes, characters of several bytes, bytes that are not valid UTF-8,
    // and one very long word.
    Do(fmt::format("type {}", OneOf({"Ada", " ", "Zoë O’Hara", "<b>", "</color>", "<size=900>", "{CustomName}", "{0}%s",
                                     "\"\\", "名前🙂", "\u200B", "\xFF\xC3", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"})));
}

void Monkey::Wait() {
    // Long enough to see an advert out.
    if (OneIn(50)) return Do("wait 6");
    Do(fmt::format("wait {}", OneOf({"0.02", "0.05", "0.1", "0.15", "0.2", "0.3", "0.4", "0.6", "1"})));
}

void Monkey::Interrupt() {
    const char* kind = OneIn(4) ? "restart" : "away";
    Do(fmt::format("{} {}", kind, OneOf({"0", "5", "3599", "10795", "10800", "30000", "86398", "700000"})));
}

void Monkey::ChangeDevice() {
    Do(OneOf({"ads work", "ads work", "ads fail-load", "ads fail-show", "permission grant", "permission deny"}));
}

void Monkey::OpenWardrobe() {
    // Chance alone would seldom have the top bar open while a short step is under way. A tap goes on only while the
    // bar is away, so the bar comes out just after the player has read on.
    if (!fingers.empty() || !pilot.Read().Find("appearingButton")) return TapControl();
    for (unsigned steps = Below(4); steps > 0; --steps) Do(player.ReadOn());
    // Read again, because the steps may have changed the screen.
    const ScreenReading onward = pilot.Read();
    if (const ReachableControl* opener = onward.Find("appearingButton")) Tap(*opener);
    Do("wait 0.25");
    const ScreenReading opened = pilot.Read();
    if (const ReachableControl* button = opened.Find("wardrobeButton")) Tap(*button);
}

void Monkey::Draw() {
    Do(OneOf({"draw", "watch 0.05"}));
}

void Monkey::ReadOn() {
    // A long read gets to the later chapters before a random tap restarts the story.
    for (unsigned steps = OneIn(12) ? Below(80) : Below(4) + 1; steps > 0; --steps) {
        const std::string from = PlaceOf(pilot);
        if (from.empty()) return;
        // One step may take several commands, and is over when the place is another.
        const auto hasMoved = [&] { return PlaceOf(pilot) != from; };
        Persist(&PatientPlayer::ReadOn, hasMoved, "read on");
    }
}

void Monkey::GoToLobby() {
    const auto isInLobby = [this] { return IsInLobby(pilot); };
    Persist(&PatientPlayer::Leave, isInLobby, "reach the lobby");
}

void Monkey::Persist(std::string (PatientPlayer::*advice)(), const std::function<bool()>& isThere, const char* aim) {
    constexpr int Patience = 300;
    while (!fingers.empty()) LiftFinger();
    // If the aim is met already, no command is given. Advice is asked for anew each time, and
    // after 300 commands in vain the game fails.
    for (int commands = 0; !isThere(); ++commands) {
        if (commands == Patience) {
            throw std::runtime_error(fmt::format("A patient player can't {} from '{}'", aim, PlaceOf(pilot)));
        }
        Do((player.*advice)());
    }
}

void Monkey::Do(const std::string& command) {
    // Announced first, so that a recorded script includes the command that brings the game down.
    OnCommand.Raise(command);
    RunCommand(pilot, command);
    auditor.Check();
    seen.insert(PlaceOf(pilot));
}

void Monkey::Tap(const ReachableControl& control) {
    seen.insert(control.name);
    // Noted before the tap, which may change the place.
    if (control.name == "wardrobeButton") seen.insert("wardrobe over " + PlaceOf(pilot));
    Do(control.TapCommand());
}

std::string Monkey::AnyPixel() {
    // A drag may end outside the window.
    constexpr int Margin = 10;
    // A width of 270 gives -10 to 279.
    const int x = static_cast<int>(Below(options.size->width + 2 * Margin)) - Margin;
    const int y = static_cast<int>(Below(options.size->height + 2 * Margin)) - Margin;
    return fmt::format("{} {}", x, y);
}

std::string Monkey::AimedPixel(const ScreenReading& screen) {
    if (screen.controls.empty() || OneIn(3)) return AnyPixel();
    const Vec2 pixel = screen.controls[Below(screen.controls.size())].tapPixel;
    return fmt::format("{} {}", pixel.x, pixel.y);
}

}  // namespace dogear
