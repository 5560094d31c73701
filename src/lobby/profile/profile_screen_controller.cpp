/*
 * Connects the profile page's switch to the notification service and its three buttons to the
 * app's links. A press asks the service first and moves the switch only if it agrees, while
 * UpdateNotifications copies the service's state back to the switch.
 */
#include "lobby/profile/profile_screen_controller.h"

#include "content/settings/app_links.h"
#include "content/settings/settings.h"
#include "content/words.h"
#include "lobby/lobby_controller.h"
#include "platform/device/links.h"
#include "services/notifications/local_notification_service.h"
#include "widgets/icons.h"

namespace dogear {

// Keeps references to what `services` refers to, not to the struct itself, so only those objects
// must outlive the screen.
ProfileScreenController::ProfileScreenController(Element& parent, LobbyController& lobbyController,
                                                 const LobbyServices& services)
    : LobbyTabScreen(parent),
      ui(Build(*this)),
      lobbyController(lobbyController),
      notificationService(services.notificationService),
      links(services.links),
      appConstants(services.settings.links) {
    ui.notificationSwitch.ShouldChangeValue = [this](bool isOn) { return SwitchControlShouldChangeValue(isOn); };
    Listen(ui.supportButton.OnClick, [this] { SupportButtonTouched(); });
    Listen(ui.termsButton.OnClick, [this] { TermsButtonTouched(); });
    Listen(ui.privacyButton.OnClick, [this] { PrivacyButtonTouched(); });
}

// SetIsOn skips ShouldChangeValue, so this can neither write back to the service nor bring up the
// alert.
void ProfileScreenController::UpdateNotifications() {
    ui.notificationSwitch.SetIsOn(notificationService.IsNotificationsOn());
}

bool ProfileScreenController::SwitchControlShouldChangeValue(bool isOn) {
    if (notificationService.SetNotificationsOn(isOn)) return true;
    lobbyController.DisplayAlert(Words::Notifications, Words::EnableNotifications, {}, Illustrations::Notifications);
    // Makes Toggle return before it animates or stores anything, so the switch stays as it was.
    return false;
}

void ProfileScreenController::SupportButtonTouched() {
    OpenAppLink(links, appConstants.SupportUrl);
}

void ProfileScreenController::TermsButtonTouched() {
    OpenAppLink(links, appConstants.TermsOfUseUrl);
}

void ProfileScreenController::PrivacyButtonTouched() {
    OpenAppLink(links, appConstants.PrivacyPolicyUrl);
}

}  // namespace dogear
