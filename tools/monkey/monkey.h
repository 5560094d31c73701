#pragma once

#include <functional>
#include <random>
#include <set>
#include <string>

#include "monkey/auditor.h"
#include "monkey/patient_player.h"
#include "pilot/pilot.h"

namespace dogear {

/// Plays a new player's game at random, by the pilot's commands, and has each of them audited. One seed always plays
/// the same game.
///
/// Now and then it hands over to a `PatientPlayer`, who must be able to read on, or to reach the lobby.
class Monkey {
public:
    /// The screen goes by the seed.
    Monkey(Options game, unsigned seed);

    /// Makes that many random moves, and ends in the lobby. Throws at the first thing that is wrong.
    void Play(int moves);

    /// The options with which `dogear-pilot` runs the same game.
    [[nodiscard]] std::string PilotArguments() const;
    /// The saved places that it stood on and the controls that it found, and "wardrobe over PLACE".
    [[nodiscard]] const std::set<std::string>& Seen() const { return seen; }

    Event<const std::string&> OnCommand;  ///< Before it is carried out.

private:
    void Move();
    void TapControl();
    void TouchAnywhere();
    void Drag();
    void Stall();
    void MoveFinger();
    void LiftFinger();
    void Type();
    void Wait();
    void Interrupt();
    void ChangeDevice();
    void OpenWardrobe();
    void Draw();

    void ReadOn();
    void GoToLobby();
    /// Follows the patient player's advice until `isThere`.
    void Persist(std::string (PatientPlayer::*advice)(), const std::function<bool()>& isThere, const char* aim);

    void Do(const std::string& command);
    void Tap(const ReachableControl& control);

    // The standard's distributions differ between libraries, and a seed must not.
    unsigned Below(size_t bound) { return static_cast<unsigned>(random() % bound); }
    bool OneIn(unsigned times) { return Below(times) == 0; }
    const char* OneOf(std::initializer_list<const char*> words) { return words.begin()[Below(words.size())]; }
    std::string AnyPixel();
    /// Mostly on a control.
    std::string AimedPixel(const ScreenReading& screen);

    std::mt19937 random;
    const Options options;
    Pilot pilot;
    Auditor auditor{pilot};
    PatientPlayer player{pilot, PatientPlayer::Route::Free};
    std::map<unsigned, std::string> fingers;  ///< Those that are down, and where.
    std::set<std::string> seen;
};

}  // namespace dogear
