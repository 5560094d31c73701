/*
 * Turns a line of text into calls on the pilot, and the state of the game back into JSON.
 * `RunCommand` splits off the first word, looks it up in the `Commands` table and hands the rest
 * to a handler as `Arguments`, which reads from left to right and throws on a word or number that
 * doesn't fit. `AnswerCommand` makes an error answer of such a throw, then reads the screen and
 * takes the pending events, so a failed command is still answered with the state that it left.
 */
#include "pilot/commands.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include "pilot/pilot.h"

namespace dogear {
namespace {

/// What follows a command's name.
class Arguments {
public:
    // The text is held twice: `words` is used up by reading, while `Text()` stays whole for
    // commands that take the rest of the line, blanks included.
    explicit Arguments(const std::string& text) : text(text), words(text) {}

    [[nodiscard]] const std::string& Text() const { return text; }
    // Skips blanks before it looks, so a blank after the last number doesn't count as another
    // argument.
    [[nodiscard]] bool IsAtEnd() { return (words >> std::ws).eof(); }

    double Number(double min, double max) {
        double value = 0;
        // Both limits are themselves allowed. They also keep the later casts in range: `Count()`
        // cuts 4.7 to 4, and 10001 is refused.
        if (!(words >> value) || value < min || value > max) throw std::runtime_error("bad number in '" + text + "'");
        return value;
    }
    double Seconds() { return Number(0, 1e9); }
    /// Forward or back.
    double SignedSeconds() { return Number(-1e9, 1e9); }
    int Count() { return static_cast<int>(Number(0, 10'000)); }
    // Braces fix the order of evaluation, so x is read before y; as arguments in parentheses the
    // two reads could be swapped.
    Vec2 Pixel() { return {static_cast<float>(Number(-1e5, 1e5)), static_cast<float>(Number(-1e5, 1e5))}; }

    template <class Value>
    Value OneOf(const std::map<std::string, Value>& choices) {
        std::string word;
        words >> word;
        if (!choices.contains(word)) throw std::runtime_error("unknown word '" + word + "'");
        return choices.at(word);
    }

private:
    std::string text;
    std::istringstream words;
};

void Tap(Pilot& pilot, Arguments& arguments) {
    if (!pilot.TryTap(arguments.Text())) throw std::runtime_error("can't reach '" + arguments.Text() + "'");
}

void Drag(Pilot& pilot, Arguments& arguments) {
    const Vec2 from = arguments.Pixel();
    const Vec2 to = arguments.Pixel();
    pilot.Drag(from, to, arguments.Seconds());
}

void Finger(Pilot& pilot, Arguments& arguments) {
    pilot.Finger({.fingerId = arguments.Count(),
                  .phase = arguments.OneOf<TouchPhase>({{"down", TouchPhase::Began},
                                                        {"move", TouchPhase::Moved},
                                                        {"up", TouchPhase::Ended},
                                                        {"cancel", TouchPhase::Cancelled}}),
                  .pixel = arguments.Pixel()});
}

void Stall(Pilot& pilot, Arguments& arguments) {
    const double seconds = arguments.Seconds();
    // `stall 2 10 20 30 40` gives two taps. A place that lacks its y throws while the list is
    // being filled, before the pilot has been given any of them.
    std::vector<Vec2> taps;
    while (!arguments.IsAtEnd()) taps.push_back(arguments.Pixel());
    pilot.Stall(seconds, taps);
}

void TurnWheel(Pilot& pilot, Arguments& arguments) {
    // Read in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed.
    const Vec2 pixel = arguments.Pixel();
    pilot.TurnWheel(pixel, arguments.Pixel());
}

void PressKey(Pilot& pilot, Arguments& arguments) {
    pilot.Press(arguments.OneOf<Key>(
        {{"enter", Key::Enter}, {"space", Key::Space}, {"escape", Key::Escape}, {"f12", Key::DeveloperOverlay}}));
}

void SetPermission(Pilot& pilot, Arguments& arguments) {
    pilot.SetNotificationPermission(arguments.OneOf<bool>({{"grant", true}, {"deny", false}}));
}

void SetAds(Pilot& pilot, Arguments& arguments) {
    // The first of the pair is for loading, the second for showing. Both are set each time, so
    // `fail-show` also ends an earlier `fail-load`.
    const auto [failsToLoad, failsToShow] = arguments.OneOf<std::pair<bool, bool>>(
        {{"work", {false, false}}, {"fail-load", {true, false}}, {"fail-show", {false, true}}});
    pilot.GetStandIns().mediation.SetFailsToLoad(failsToLoad);
    pilot.GetStandIns().mediation.SetFailsToShow(failsToShow);
}

void RequireField(bool hadFocus) {
    if (!hadFocus) throw std::runtime_error("no field has the focus");
}

const std::map<std::string, void (*)(Pilot&, Arguments&)> Commands{
    {"wait", [](Pilot& pilot, Arguments& arguments) { pilot.Wait(arguments.Seconds()); }},
    {"watch", [](Pilot& pilot, Arguments& arguments) { pilot.Watch(arguments.Seconds()); }},
    {"settle", [](Pilot& pilot, Arguments&) { pilot.Settle(); }},
    {"tap", Tap},
    {"touch", [](Pilot& pilot, Arguments& arguments) { pilot.TouchAt(arguments.Pixel()); }},
    {"drag", Drag},
    {"finger", Finger},
    {"stall", Stall},
    {"wheel", TurnWheel},
    {"type", [](Pilot& pilot, Arguments& arguments) { RequireField(pilot.Type(arguments.Text())); }},
    {"erase", [](Pilot& pilot, Arguments& arguments) { RequireField(pilot.Erase(arguments.Count())); }},
    {"key", PressKey},
    {"away", [](Pilot& pilot, Arguments& arguments) { pilot.Away(arguments.Seconds()); }},
    {"clock", [](Pilot& pilot, Arguments& arguments) { pilot.SetClockBy(arguments.SignedSeconds()); }},
    {"restart", [](Pilot& pilot, Arguments& arguments) { pilot.Restart(arguments.Seconds()); }},
    {"permission", SetPermission},
    {"ads", SetAds},
    {"draw", [](Pilot& pilot, Arguments&) { pilot.Draw(); }},
    {"shot", [](Pilot& pilot, Arguments& arguments) { pilot.Shot(arguments.Text()); }},
};

nlohmann::ordered_json Describe(const Rect& rect) {
    return {std::lround(rect.x), std::lround(rect.y), std::lround(rect.width), std::lround(rect.height)};
}

/// Leaves out what tells nothing new: bounds that are all in sight, no scroll view, nothing over it.
void DescribePlace(nlohmann::ordered_json& described, const Rect& rect, const Rect& bounds,
                   const std::optional<Rect>& viewport) {
    described["rect"] = Describe(rect);
    // Compares the rounded numbers, so a difference that the answer couldn't show is left out:
    // 10.2 and 10.4 are both 10, but 10.4 and 10.6 give 10 and 11.
    if (Describe(bounds) != described["rect"]) described["bounds"] = Describe(bounds);
    if (viewport) described["viewport"] = Describe(*viewport);
}

nlohmann::ordered_json Describe(const ReachableControl& control) {
    nlohmann::ordered_json described{{"name", control.name}, {"labels", control.labels}};
    DescribePlace(described, control.rect, control.bounds, control.viewport);
    if (!control.coveredBy.empty()) described["coveredBy"] = control.coveredBy;
    return described;
}

nlohmann::ordered_json Describe(const ShownLabel& label) {
    nlohmann::ordered_json described{{"text", label.text}};
    DescribePlace(described, label.rect, label.bounds, label.viewport);
    described["textSize"] = {std::lround(label.textSize.x), std::lround(label.textSize.y)};
    if (label.isShortened) described["isShortened"] = true;
    if (!label.coveredBy.empty()) described["coveredBy"] = label.coveredBy;
    return described;
}

}  // namespace

void RunCommand(Pilot& pilot, const std::string& line) {
    const size_t blank = line.find(' ');
    const auto command = Commands.find(line.substr(0, blank));
    if (command == Commands.end()) throw std::runtime_error("unknown command '" + line + "'");
    // Without a blank the whole line is the name, and adding 1 to `npos` would wrap to 0 and pass
    // the name as its own argument. The split is at the first blank alone: `tap Play now` looks
    // for `Play now`.
    Arguments arguments(blank == std::string::npos ? "" : line.substr(blank + 1));
    command->second(pilot, arguments);
}

std::string AnswerCommand(Pilot& pilot, const std::string& line) {
    nlohmann::ordered_json answer{{"ok", true}};
    try {
        RunCommand(pilot, line);
    } catch (const std::runtime_error& failure) {
        // Flushing and reading need a running game, so a failed restart has to be answered before
        // them.
        if (!pilot.IsRunning()) return AnswerFailedStart(failure.what(), pilot.TakeEvents());
        answer = {{"ok", false}, {"error", failure.what()}};
    }
    pilot.FlushPreferences();

    const ScreenReading screen = pilot.Read();
    answer["scene"] = pilot.SceneName();
    answer["texts"] = screen.texts;
    answer["labels"] = nlohmann::ordered_json::array();
    for (const ShownLabel& label : screen.labels) answer["labels"].push_back(Describe(label));
    answer["controls"] = nlohmann::ordered_json::array();
    for (const ReachableControl& control : screen.controls) answer["controls"].push_back(Describe(control));
    answer["events"] = nlohmann::json(pilot.TakeEvents());
    // No indent keeps the answer on one line, and line breaks inside texts are escaped. Bytes that
    // aren't valid UTF-8 are replaced, where the default would throw.
    return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string AnswerFailedStart(const std::string& error, const std::vector<nlohmann::json>& events) {
    const nlohmann::ordered_json answer{{"ok", false}, {"error", error}, {"events", events}};
    return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace dogear
