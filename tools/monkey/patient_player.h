#pragma once

#include <map>
#include <string>

namespace dogear {

class Pilot;
struct ScreenReading;

/// "STORY/CHAPTER/SCENE/NODE" as saved, or nothing while no story is active.
[[nodiscard]] std::string PlaceOf(Pilot& pilot);
/// Whether the lobby's tab bar is within reach.
[[nodiscard]] bool IsInLobby(Pilot& pilot);

/// A player who knows the controls and gives the game a moment after each tap. She only advises: each call gives the
/// next command for the pilot.
class PatientPlayer {
public:
    enum class Route { Free, Premium };

    /// On the premium route she needs enough diamonds for everything.
    PatientPlayer(Pilot& pilot, Route route) : pilot(pilot), route(route) {}

    /// Further into the story. In the lobby, that is the one whose play button shows.
    [[nodiscard]] std::string ReadOn();
    /// Out of the story, and out of whatever covers the lobby.
    [[nodiscard]] std::string Leave();

private:
    using Plan = std::string (PatientPlayer::*)(const ScreenReading&);

    [[nodiscard]] std::string Follow(Plan plan);
    // These give nothing when they see nothing to do.
    [[nodiscard]] std::string WayOn(const ScreenReading& screen);
    [[nodiscard]] std::string WayOut(const ScreenReading& screen);
    [[nodiscard]] std::string Answer(const ScreenReading& screen);
    [[nodiscard]] std::string Dress(const ScreenReading& screen);
    /// How often she has done that at this place.
    int& Times(const std::string& deed) { return times[PlaceOf(pilot) + ' ' + deed]; }

    Pilot& pilot;
    Route route;
    std::map<std::string, int> times;
    bool hasJustActed = false;
};

}  // namespace dogear
