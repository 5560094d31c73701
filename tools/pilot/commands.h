#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace dogear {

class Pilot;

/// Carries out one line of the pilot's command language (docs/pilot.md). Throws if the line can't be understood or
/// its target can't be reached; the game goes on.
void RunCommand(Pilot& pilot, const std::string& line);

/// Runs the command, waits for the disk, and describes the outcome in one line of JSON. A command that leaves no game
/// running, as a restart that can't start does, is answered by `AnswerFailedStart`.
[[nodiscard]] std::string AnswerCommand(Pilot& pilot, const std::string& line);

/// Why the game did not start, with the events of that launch: there is no screen to describe.
[[nodiscard]] std::string AnswerFailedStart(const std::string& error, const std::vector<nlohmann::json>& events);

}  // namespace dogear
