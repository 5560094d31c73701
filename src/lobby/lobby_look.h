#pragma once

#include <string>

#include "platform/ui/scroll_view.h"
#include "widgets/styled.h"

/// The pieces of look that the lobby's screens have in common.
namespace dogear::LobbyLook {

/// Darkens the top of a picture down to a little below the header, for the wallet and the system's own bar.
Element& AddHeaderScrim(const Styled::Header& header);
struct HeaderCover {
    Element& cover;
    Element& edge;  ///< Soft, and so it lets through what lies under it: its owner puts it away before words come.
};
/// Hides what has been scrolled up behind the header.
HeaderCover AddHeaderCover(const Styled::Header& header);

/// A page of the tab bar that scrolls, under its title. Gives the column to fill.
Element& AddPage(Element& root, std::string title, std::string subtitle);

/// A story's large poster, fading into the ground at the foot of its place. It may be moved within that place.
Image& AddPoster(Element& parent, const Placement& where);
Image& AddTitleIcon(Element& parent);

/// The controls at the foot of a story's poster: a round one at each end, and play buttons between them.
Element& AddActionRow(Element& column);
Button& AddRoundButton(Element& row, std::string name, Sprite icon);
/// A heart that fills.
Toggle& AddBookmarkToggle(Element& row, std::string name);
/// A play button that is not available is an outline: fading it would leave its words too faint to read.
void SetPlayButtonAvailable(Button& button, bool isAvailable);
/// A play button that can't be pressed, and says why: what is locked, or that all is read.
struct LockedButton {
    Button& button;
    Image& icon;
    Label& label;
};
LockedButton AddLockedButton(Element& row, std::string name);
/// Adds a price in keys after a gold button's label, and gives the amount's label.
Label& AddKeyPrice(Button& button);

}  // namespace dogear::LobbyLook
