#pragma once

#include <array>

#include "lobby/lobby_services.h"
#include "platform/ui/controls.h"

namespace dogear {

class BonusListView;
class DelegatedSizeFitter;
class GalleryScreen;
class LobbyController;
class LobbyTabScreen;
class ProfileScreenController;

/// The lobby's bottom canvas: three pages, and the bar that switches between them. It opens on the gallery.
class LobbyTabBarController final : public Element {
public:
    LobbyTabBarController(Element& parent, LobbyController& lobbyController, const LobbyServices& services);

    [[nodiscard]] GalleryScreen& Gallery() const { return ui.galleryScreen; }

private:
    struct Tree {
        GalleryScreen& galleryScreen;
        BonusListView& bonusListView;
        ProfileScreenController& profileView;
        DelegatedSizeFitter& tabBar;
        Toggle& galleryToggle;
        Toggle& bonusToggle;
        Toggle& profileToggle;
        Element& bonusNotificationBadge;
    };
    static Tree Build(Element& root, ToggleGroup& tabs, LobbyController& lobbyController,
                      const LobbyServices& services);

    void OnFirstFrame() override;

    void GalleryToggleValueChanged(bool isOn) { SetScreenActiveAtIndex(isOn, 0); }
    void BonusToggleValueChanged(bool isOn) { SetScreenActiveAtIndex(isOn, 1); }
    void ProfileToggleValueChanged(bool isOn) { SetScreenActiveAtIndex(isOn, 2); }
    void SetScreenActiveAtIndex(bool active, size_t index);
    void LayoutContentSize();
    void BonusBadgeDisplayDidChange();
    void UpdateNotifications(bool hasFocus);

    BonusService& bonusService;
    ToggleGroup tabs;
    Tree ui;
    std::array<LobbyTabScreen*, 3> screens;
    /// Each page hears of the tab bar's place once it is known, so that it can end above it.
    Event<const Rect&> onTabBarRect;
    bool startPassed = false;
    bool contentSizeInitialLayoutPassed = false;
};

}  // namespace dogear
