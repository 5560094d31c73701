#include "lobby/tabs/lobby_tab_bar_controller.h"

#include <exception>

#include "economy/bonuses/bonus_service.h"
#include "lobby/bonus/bonus_list_view.h"
#include "lobby/gallery/gallery_screen.h"
#include "lobby/profile/profile_screen_controller.h"
#include "platform/core/log.h"
#include "platform/runtime.h"
#include "widgets/fitters.h"

namespace dogear {

LobbyTabBarController::LobbyTabBarController(Element& parent, LobbyController& lobbyController,
                                             const LobbyServices& services)
    : Element(parent), bonusService(services.bonusService), ui(Build(*this, tabs, lobbyController, services)) {
    ui.tabBar.SizeChangeHandler = [this] { LayoutContentSize(); };
    Connect(ui.galleryToggle, ui.galleryScreen);
    Connect(ui.bonusToggle, ui.bonusListView);
    Connect(ui.profileToggle, ui.profileView);
    ui.galleryToggle.SetIsOn(true);

    Listen(GetCanvas().GetRuntime().OnFocusChanged, [this](bool hasFocus) { UpdateNotifications(hasFocus); });
}

void LobbyTabBarController::Connect(Toggle& toggle, LobbyTabScreen& screen) {
    screen.SetActive(false);
    Listen(toggle.OnValueChanged, [&screen](bool isOn) { screen.SetActive(isOn); });
    Listen(onTabBarRect, [&screen](const Rect& rect) { screen.TabBarRectDidUpdate(rect); });
}

void LobbyTabBarController::OnFirstFrame() {
    startPassed = true;
    bonusService.OnDisplayBadgeChanged = GetScope().Guard([this] { BonusBadgeDisplayDidChange(); });
    BonusBadgeDisplayDidChange();
}

void LobbyTabBarController::LayoutContentSize() {
    if (!startPassed || contentSizeInitialLayoutPassed) return;
    contentSizeInitialLayoutPassed = true;
    onTabBarRect.Raise(ui.tabBar.LocalRect());
}

void LobbyTabBarController::BonusBadgeDisplayDidChange() {
    ui.bonusNotificationBadge.SetActive(bonusService.NeedsToDisplayBadge());
}

void LobbyTabBarController::UpdateNotifications(bool hasFocus) {
    try {
        if (hasFocus) ui.profileView.UpdateNotifications();
    } catch (const std::exception& error) {
        Log::Error("LobbyTabBarController, UpdateNotifications Throw exception '{}'!", error.what());
    }
}

}  // namespace dogear
