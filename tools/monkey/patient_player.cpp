/*
 * Chooses the next pilot command for a simulated player from the controls that are in reach.
 * `Follow` runs one of two plans, on or out, and puts a pause after each command. The plans look
 * for known controls in a fixed order, so the first match wins. Where the same choice could come
 * back again and again, counters kept for each saved place vary it.
 */
#include "monkey/patient_player.h"

#include <fmt/core.h>

#include "pilot/pilot.h"

namespace dogear {
namespace {

/// Taps the first of these that is within reach.
std::string TapAny(const ScreenReading& screen, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        if (const ReachableControl* control = screen.Find(name)) return control->TapCommand();
    }
    return {};
}

}  // namespace

std::string PlaceOf(Pilot& pilot) {
    const StoryProgressData* at = pilot.Services().userDataService.GetUserData().GetActiveStoryProgress();
    if (!at) return {};
    return fmt::format("{}/{}/{}/{}", at->GetStoryId(), at->GetChapterId(), at->GetSceneId(), at->GetNodeId());
}

bool IsInLobby(Pilot& pilot) {
    return pilot.Read().Find("bonusToggle") != nullptr;
}

std::string PatientPlayer::ReadOn() {
    return Follow(&PatientPlayer::WayOn);
}

std::string PatientPlayer::Leave() {
    return Follow(&PatientPlayer::WayOut);
}

std::string PatientPlayer::Follow(Plan plan) {
    constexpr const char* Pause = "wait 0.25";
    // The flag is cleared as it is read, so a command is followed by a pause and then a fresh look
    // at the screen. A look that finds nothing leaves it clear, and the next call looks again.
    if (std::exchange(hasJustActed, false)) return Pause;

    const ScreenReading screen = pilot.Read();
    const bool showsDeveloperOverlay = screen.Find("storyId") != nullptr;
    std::string command =
        showsDeveloperOverlay ? "key f12" : TapAny(screen, {"advertCloseButton", "advertGiveUpButton"});
    if (command.empty()) command = (this->*plan)(screen);
    hasJustActed = !command.empty();
    return hasJustActed ? command : Pause;
}

std::string PatientPlayer::WayOn(const ScreenReading& screen) {
    if (pilot.SceneName() == "LobbyScene") {
        return TapAny(screen, {"playButtonNormal", "playButtonPrice", "playNormalButton", "playCurrencyButton"});
    }
    if (screen.Find("confirmButton")) return "tap confirmButton";
    if (screen.Find("inputField")) return pilot.GetRuntime().GetInput().IsEditingText() ? "type Ada" : "tap inputField";
    if (screen.Find("hideUiButton")) return Dress(screen);
    if (screen.Find("notPremiumButton") || screen.Find("premiumButton")) return Answer(screen);
    return TapAny(screen, {"acceptButton", "applyButton", "exitButton", "continueButton"});
}

std::string PatientPlayer::WayOut(const ScreenReading& screen) {
    if (pilot.SceneName() == "LobbyScene") return TapAny(screen, {"closeButton", "actionButton"});
    const std::string command = TapAny(screen, {"backButton", "crossButton", "appearingButton"});
    // A story may lock the top bar for a while.
    return command.empty() ? WayOn(screen) : command;
}

std::string PatientPlayer::Answer(const ScreenReading& screen) {
    const bool pays = route == Route::Premium && screen.Find("premiumButton");
    const ReachableControl* best = nullptr;
    for (const ReachableControl& answer : screen.controls) {
        // An answer without labels is passed over, because its first label is the key of its
        // count. On a tie the earlier one stays: with counts 1 and 0 the second is tapped, and at
        // 1 and 1 the first.
        if (answer.name != (pays ? "premiumButton" : "notPremiumButton") || answer.labels.empty()) continue;
        // A wrong answer may lead back to the same choice.
        if (!best || Times(answer.labels.front()) < Times(best->labels.front())) best = &answer;
    }
    if (!best) return TapAny(screen, {"notPremiumButton"});
    ++Times(best->labels.front());
    return best->TapCommand();
}

std::string PatientPlayer::Dress(const ScreenReading& screen) {
    constexpr int OutfitsToSee = 5;
    // Off the premium route each try is counted, so the first taps `clothesItem`, the second
    // `nextButton`, and so on in turn.
    if (screen.Find("paidApplyButton")) {
        if (route == Route::Premium) return "tap paidApplyButton";
        // The arrows turn whichever category is open, and it is the outfit that has the price.
        return ++Times("put back") % 2 ? TapAny(screen, {"clothesItem"}) : TapAny(screen, {"nextButton"});
    }
    if (screen.Find("ChooseButton")) {
        // The route is tested first, so a free player counts nothing and chooses at once. On the
        // premium route tries 1 to 5 at a place go for `nextButton`, and try 6 chooses.
        return route == Route::Premium && ++Times("browse") <= OutfitsToSee ? TapAny(screen, {"nextButton"})
                                                                            : "tap ChooseButton";
    }
    // The controls are on their way in, or else have been put away.
    return ++Times("look for the controls") % 5 == 0 ? "tap hideUiButton" : "";
}

}  // namespace dogear
