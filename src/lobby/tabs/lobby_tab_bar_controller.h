#pragma once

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

    void Connect(Toggle& toggle, LobbyTabScreen& screen);
    void LayoutContentSize();
    void BonusBadgeDisplayDidChange();
    void UpdateNotifications(bool hasFocus);

    BonusService& bonusService;
    ToggleGroup tabs;
    Tree ui;
    Event<const Rect&> onTabBarRect;
    bool startPassed = false;
    bool contentSizeInitialLayoutPassed = false;
};

}  // namespace dogear
