#pragma once

#include <string>

#include "platform/ui/image.h"
#include "widgets/fitters.h"
#include "widgets/theme.h"

/// Builds the themed pieces that several screens share. Each has a size that suits a stack layout; outside one,
/// `Place` it.
namespace dogear::Styled {

/// The face is a centred row, so an icon or a price that is added to the button lines up after the label.
struct TextButton {
    Button& button;
    Label& label;
};

/// Coral: one to a screen.
TextButton AddMainButton(Element& parent, std::string name, std::string text);
TextButton AddSecondaryButton(Element& parent, std::string name, std::string text);
/// Gold, with dark text: for what costs something.
TextButton AddPremiumButton(Element& parent, std::string name, std::string text);
/// Lets a button take its share of the room that is left in its row.
TextButton Widen(TextButton built);

/// An icon button this far from the screen's side has its disc on the margin.
inline constexpr float IconButtonMargin = Theme::Margin - Theme::Step;

struct IconButton {
    Button& button;
    Image& icon;
};

/// A disc with a white icon, inside a touch area of `Theme::TouchSize`. It stands at `offset` from that corner or
/// edge of its parent.
IconButton AddIconButton(Element& parent, std::string name, Sprite icon, Vec2 anchor = Anchor::Center, Vec2 offset = {},
                         const PanelStyle& disc = Theme::GlassPanel);

Image& AddIcon(Element& parent, Sprite icon, float size = Theme::IconSize, Color tint = Color::White());

struct PriceRow {
    Element& root;
    Image& icon;
    Label& label;
};

/// A currency's icon and an amount, as wide as they need. `Theme::GlassPanel` behind them suits a gold button.
PriceRow AddPriceRow(Element& parent, Sprite currency, const TextStyle& text = Theme::ControlText,
                     const PanelStyle& backing = {});

Slider& AddProgressBar(Element& parent, float height = Theme::Step);

/// Fades from one colour at the top to another at the bottom; by default it grounds text at the foot of a picture.
Panel& AddScrim(Element& parent, const Placement& where, Color top = Theme::Ink.WithAlpha(0),
                Color bottom = Theme::Ink);

struct PopupFrame {
    Panel& dimmer;  ///< Fills the parent and stops touches.
    Panel& card;    ///< Its sibling: a centred column, as high as what is added to it.
};

PopupFrame AddPopupFrame(Element& parent);
Image& AddPopupIllustration(Element& card, Sprite illustration);
Label& AddPopupTitle(Element& card, std::string text);
Label& AddPopupText(Element& card, std::string text);
/// A cross in the card's top right corner. Add it last, so that nothing covers it.
Button& AddPopupCloseButton(Element& card, std::string name);

/// Empty room in a stack.
Element& AddSpacer(Element& stack, float length);
/// What keeps controls off the screen's bottom edge: the system's inset, or the margin if that is more.
/// The band across the top of a screen, from the screen's top edge to a step below its row. It reaches up under the
/// notch, and its header fitter keeps the row clear of it.
struct Header {
    HeaderSafeAreaFitter& band;
    Element& row;  ///< Across the screen within the margins, a touch high: for the title, the wallet, the back button.
};
Header AddHeader(Element& parent, SafeAreaFitter& safeArea);

[[nodiscard]] float BottomClearance(const Insets& safeArea);
/// Ends a column that stands on the screen's bottom edge with `BottomClearance`, as `safeArea` finds it.
Element& AddBottomSpacer(Element& column, SafeAreaFitter& safeArea);

}  // namespace dogear::Styled
