/*
 * Lays out the profile page and draws its on/off switch. FillRow gives the notification card and
 * the link cards the same icon and title, and the caller then adds what belongs at the right end:
 * the switch or a chevron. The references returned let the controller and the switch attach their
 * behaviour.
 */
#include "content/words.h"
#include "lobby/lobby_look.h"
#include "lobby/profile/profile_screen_controller.h"
#include "widgets/icons.h"

namespace dogear {

using namespace Theme;

namespace {

/// Makes `row` an icon and a title, with room at its right end, and gives the column that holds the title.
Element& FillRow(Element& row, float height, Sprite icon, std::string title) {
    row.SetLayout(StackLayout::Row(3 * Step, Insets::Symmetric(3 * Step, 0)));
    row.SetLayoutHints({.height = height});
    auto& disc = row.AddAt<Panel>(Placement::At(Anchor::Center, {96, 96}), PanelStyle{.color = Raised, .radius = 30});
    Styled::AddIcon(disc, std::move(icon), 54, Gold);

    auto& texts = row.Add();
    texts.SetLayout(StackLayout::Column());
    // The column takes the spare width, which pushes whatever is added to the row next to its
    // right end.
    texts.SetLayoutHints({.flex = 1});
    texts.Add<Label>(std::move(title), Aligned(ControlText, Anchor::Left));
    return texts;
}

Button& AddLink(Element& column, std::string name, Sprite icon, std::string title) {
    auto& button = column.Add<Button>(std::move(name), CardPanel);
    FillRow(button, 14 * Step, std::move(icon), std::move(title));
    Styled::AddIcon(button, Icons::ChevronRight, 42, Quiet);
    return button;
}

}  // namespace

ProfileScreenController::Tree ProfileScreenController::Build(Element& root) {
    auto& column = LobbyLook::AddPage(root, Words::Profile, Words::ProfileSubtitle);

    auto& notifications = column.Add<Panel>(CardPanel);
    // FillRow returns the text column, so the caption lands under the title, while the switch
    // below goes into the row itself.
    FillRow(notifications, 17 * Step, Icons::Bell, Words::Notifications)
        .Add<Label>(Words::FreeKeysAndReminders, CaptionText);
    auto& notificationSwitch = notifications.Add<SwitchControl>("notificationSwitch");

    Styled::AddSpacer(column, Step);
    column.Add<Label>(Words::HelpAndLegal, Colored(OverlineText, Quiet));
    // The links join the column as these initialisers run: support, terms, privacy.
    return {.notificationSwitch = notificationSwitch,
            .supportButton = AddLink(column, "supportButton", Icons::Mail, Words::ContactSupport),
            .termsButton = AddLink(column, "termsButton", Icons::Document, Words::TermsOfUse),
            .privacyButton = AddLink(column, "privacyButton", Icons::Shield, Words::PrivacyPolicy)};
}

SwitchControl::Tree SwitchControl::Build(Element& root) {
    constexpr Vec2 TrackSize{144, 84};
    // The height comes from TouchSize, not from the track, so the area to press doesn't depend on
    // how tall the track is drawn.
    root.Place(Placement::At(Anchor::Center, {TrackSize.x, TouchSize}));
    auto& track = root.AddAt<Panel>(Placement::At(Anchor::Center, TrackSize), PanelStyle{.radius = PillRadius});
    // A knob of 75 in a track of 84 leaves 4.5 above and below, the same gap that HorizontalOffset
    // keeps at the ends.
    auto& knob =
        track.AddAt<Panel>(Placement::At(Anchor::Center, {75, 75}), PanelStyle{.color = Paper, .radius = PillRadius});
    return {.controlRect = track, .handRect = knob, .onColor = Coral, .offColor = Selected};
}

}  // namespace dogear
