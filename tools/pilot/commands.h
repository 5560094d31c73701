#pragma once

#include <string>

namespace dogear {

class Pilot;

/// Carries out one line of the pilot's command language (docs/pilot.md). Throws if the line can't be understood or
/// its target can't be reached; the game goes on.
void RunCommand(Pilot& pilot, const std::string& line);

/// Runs the command, waits for the disk, and describes the outcome in one line of JSON. Throws if it has left no game
/// to describe.
[[nodiscard]] std::string AnswerCommand(Pilot& pilot, const std::string& line);

}  // namespace dogear
