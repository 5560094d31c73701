/*
 * Runs the lobby's three tab pages: it hides them all at first, listens to the toggles and starts
 * on the gallery. It also hands the tab bar's rectangle to the pages, keeps the bonus badge up to
 * date and refreshes the notification switch when focus returns.
 */
#include "lobby/tabs/lobby_tab_bar_controller.h"

#include <exception>

#include "economy/bonuses/bonus_service.h"
#include "lobby/bonus/bonus_list_view.h"
#include "lobby/gallery/gallery_screen.h"
#include "lobby/profile/profile_screen_controller.h"
#include "platform/core/log.h"
#include "platform/ui/canvas.h"
#include "widgets/fitters.h"

namespace dogear {

LobbyTabBarController::LobbyTabBarController(Element& parent, LobbyController& lobbyController,
                                             const LobbyServices& services)
    : Element(parent),
      bonusService(services.bonusService),
      ui(Build(*this, tabs, lobbyController, services)),
      screens{&ui.galleryScreen, &ui.bonusListView, &ui.profileView} {
    ui.tabBar.SizeChangeHandler = [this] { LayoutContentSize(); };
    for (LobbyTabScreen* screen : screens) {
        Listen(onTabBarRect, [screen](const Rect& tabBarRect) { screen->TabBarRectDidUpdate(tabBarRect); });
        screen->SetActive(false);
    }
    Listen(ui.galleryToggle.OnValueChanged, [this](bool isOn) { GalleryToggleValueChanged(isOn); });
    Listen(ui.bonusToggle.OnValueChanged, [this](bool isOn) { BonusToggleValueChanged(isOn); });
    Listen(ui.profileToggle.OnValueChanged, [this](bool isOn) { ProfileToggleValueChanged(isOn); });
    // Comes after the handlers are attached, so that any change it raises reaches them.
    ui.galleryToggle.SetIsOn(true);
    // The other two pages are a step away from the gallery.
    ui.galleryToggle.SetKeys({Key::Escape});

    Listen(GetCanvas().OnFocusChanged(), [this](bool hasFocus) { UpdateNotifications(hasFocus); });
}

// The index follows the order of `screens`: 0 is the gallery, 1 the bonuses, 2 the profile. A
// larger one is ignored.
void LobbyTabBarController::SetScreenActiveAtIndex(bool active, size_t index) {
    if (index < screens.size()) screens[index]->SetActive(active);
}

void LobbyTabBarController::OnFirstFrame() {
    startPassed = true;
    // The service lasts for the whole run and this element may not, hence the guard round a
    // callback that captures `this`.
    bonusService.OnDisplayBadgeChanged = GetScope().Guard([this] { BonusBadgeDisplayDidChange(); });
    // Catches up with a change made before the callback was set.
    BonusBadgeDisplayDidChange();
}

void LobbyTabBarController::LayoutContentSize() {
    // Only the first size change after the first frame goes through. The flag is set before the
    // event, so a size change that the event causes stops here.
    if (!startPassed || contentSizeInitialLayoutPassed) return;
    contentSizeInitialLayoutPassed = true;
    onTabBarRect.Raise(ui.tabBar.LocalRect());
}

void LobbyTabBarController::BonusBadgeDisplayDidChange() {
    ui.bonusNotificationBadge.SetActive(bonusService.NeedsToDisplayBadge());
}

// Notification permission can change while the app is in the background, so the switch is read
// again on return. A standard exception is logged and goes no further than this handler.
void LobbyTabBarController::UpdateNotifications(bool hasFocus) {
    try {
        if (hasFocus) ui.profileView.UpdateNotifications();
    } catch (const std::exception& error) {
        Log::Error("LobbyTabBarController, UpdateNotifications Throw exception '{}'!", error.what());
    }
}

}  // namespace dogear
