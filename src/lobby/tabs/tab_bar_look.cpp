/*
 * Creates the child elements of the lobby's bottom canvas and of a single tab, and hands back
 * references to the ones that their owners go on using. The canvas is built from back to front:
 * ground, pages, header, then the bar with its three tabs. Each tab added to the bar runs
 * `TabBarToggleSwitch::Build` from its own constructor, so a tab already has its icon and word
 * when the badge is put on it. The returned trees hold plain references and are good only while
 * those elements live.
 */
#include "content/words.h"
#include "lobby/bonus/bonus_list_view.h"
#include "lobby/gallery/gallery_screen.h"
#include "lobby/lobby_look.h"
#include "lobby/profile/profile_screen_controller.h"
#include "lobby/tabs/lobby_tab_bar_controller.h"
#include "lobby/tabs/tab_bar_toggle_switch.h"
#include "widgets/fitters.h"
#include "widgets/icons.h"

namespace dogear {

using namespace Theme;

namespace {

constexpr float TabHeight = 14 * Step;
constexpr Color BarColor = Color::Rgb(0x1B162A);

/// It reaches down under the system's bar, and keeps its tabs above it.
DelegatedSizeFitter& AddBar(Element& root, SafeAreaFitter& safeArea) {
    // `bar` is a reference to the new element, so the callback below may still use it after this
    // function has returned. The row's side and top insets stay fixed; only the bottom one follows
    // the safe area.
    auto& bar = root.AddAt<DelegatedSizeFitter>(Placement::Bottom(0));
    FollowSafeArea(bar, safeArea, [&bar](const Insets& safe) {
        bar.SetLayout(StackLayout::Row(0, {Margin, Margin, 0, safe.bottom}));
    });
    bar.SetHitTarget(true);

    // The ground is added before any tab, so that it lies behind them. Being ignored by the
    // layout, it takes no place in the row; otherwise it would stand beside the tabs as a fourth
    // item.
    auto& ground = bar.Add<Panel>(PanelStyle{.color = BarColor});
    ground.SetLayoutHints({.isIgnored = true});
    ground.AddAt<Panel>(Placement::Top(2), PanelStyle{.color = Hairline});
    return bar;
}

Element& AddBadge(Element& tab) {
    // The border has the bar's own colour, so the dot looks cut out of whatever it overlaps.
    auto& badge =
        tab.AddAt<Panel>(Placement::At(Anchor::Top, {36, 36}, {42, -18}),
                         PanelStyle{.color = Coral, .radius = PillRadius, .borderColor = BarColor, .borderWidth = 4});
    badge.SetName("bonusNotificationBadge");
    return badge;
}

}  // namespace

LobbyTabBarController::Tree LobbyTabBarController::Build(Element& root, ToggleGroup& tabs,
                                                         LobbyController& lobbyController,
                                                         const LobbyServices& services) {
    using Face = TabBarToggleSwitch::Face;

    root.Add<Panel>(GroundPanel);
    auto& safeArea = root.Add<SafeAreaFitter>();
    auto& galleryScreen = root.Add<GalleryScreen>(lobbyController, services);
    auto& bonusListView = root.Add<BonusListView>(services.bonusService);
    auto& profileView = root.Add<ProfileScreenController>(lobbyController, services);
    Styled::AddHeader(root, safeArea).row.Add<Label>(Words::GameName, Aligned(HeadingText, Anchor::Left));

    // The bar comes after the pages because it has to lie over their foot.
    auto& bar = AddBar(root, safeArea);
    auto& gallery = bar.Add<TabBarToggleSwitch>("galleryToggle", tabs,
                                                Face{Words::Stories, Icons::TabStoriesOn, Icons::TabStories});
    auto& bonus =
        bar.Add<TabBarToggleSwitch>("bonusToggle", tabs, Face{Words::Bonuses, Icons::TabBonusesOn, Icons::TabBonuses});
    auto& profile = bar.Add<TabBarToggleSwitch>("profileToggle", tabs,
                                                Face{Words::Profile, Icons::TabProfileOn, Icons::TabProfile});
    // All members are references, so each must be bound here, in the order in which `Tree`
    // declares them.
    return {.galleryScreen = galleryScreen,
            .bonusListView = bonusListView,
            .profileView = profileView,
            .tabBar = bar,
            .galleryToggle = gallery,
            .bonusToggle = bonus,
            .profileToggle = profile,
            .bonusNotificationBadge = AddBadge(bonus)};
}

TabBarToggleSwitch::Tree TabBarToggleSwitch::Build(Element& root, const std::string& title) {
    // Equal flex gives the tabs equal shares of the row, whatever the length of their words.
    root.SetLayoutHints({.height = TabHeight, .flex = 1});
    // The icon gets no sprite here; `ToggleValueChanged` sets it, and the colours, once the tree
    // is stored.
    auto& icon = root.AddAt<Image>(Placement::At(Anchor::Top, {72, 72}, {0, -2 * Step}));
    auto& label = root.AddAt<Label>(Placement::Bottom(4 * Step, {.bottom = 2 * Step}), title, Sized(ControlText, 32));
    return {
        .backgroundImage = icon, .textLabel = label, .onTextColor = Paper, .offTextColor = Quiet, .tintColor = Paper};
}

}  // namespace dogear
