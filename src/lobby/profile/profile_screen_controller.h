#pragma once

#include "lobby/lobby_services.h"
#include "lobby/profile/switch_control.h"
#include "lobby/tabs/lobby_tab_screen.h"

namespace dogear {

class LobbyController;
struct AppConstants;

/// The page with the notification switch and the publisher's links.
class ProfileScreenController final : public LobbyTabScreen {
public:
    ProfileScreenController(Element& parent, LobbyController& lobbyController, const LobbyServices& services);

    /// Shows on the switch whether notifications are both wanted and permitted.
    void UpdateNotifications();

private:
    struct Tree {
        SwitchControl& notificationSwitch;
        Button& supportButton;
        Button& termsButton;
        Button& privacyButton;
    };
    static Tree Build(Element& root);

    void OnFirstFrame() override { UpdateNotifications(); }
    bool SwitchControlShouldChangeValue(bool isOn);
    void SupportButtonTouched();
    void TermsButtonTouched();
    void PrivacyButtonTouched();

    Tree ui;
    LobbyController& lobbyController;
    ILocalNotificationService& notificationService;
    ILinks& links;
    const AppConstants& appConstants;
};

}  // namespace dogear
