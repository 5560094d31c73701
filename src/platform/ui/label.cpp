/*
 * Keeps a text with its style and shapes it into a TextLayout when a measurement or a drawing
 * first asks for one. Changes to the text, the font or the rest of the style drop that layout and
 * mark the element for a new layout pass. Colour and reveal leave the shape alone and at most ask
 * for a redraw.
 */
#include "platform/ui/label.h"

#include <algorithm>

#include "platform/text/text_layout.h"
#include "platform/text/utf8.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics.h"
#include "platform/ui/painter.h"

namespace dogear {
namespace {

/// How far a text may run out of its rectangle and still be drawn when the rectangle is out of sight.
constexpr float FarthestOverflow = 10'000;

}  // namespace

Label::Label(Element& parent, std::string text, const TextStyle& style)
    : Element(parent), text(std::move(text)), style(style) {}

// Defined here, where TextLayout is complete, because the unique_ptr must be able to delete it.
Label::~Label() = default;

void Label::SetText(std::string value) {
    // Runs before the comparison, so that setting the same text again also shows all of it.
    SetReveal(1);
    if (text == value) return;
    text = std::move(value);
    Reshape();
}

std::string Label::ShownText() const {
    return Utf8::Encode(Shaped().Letters().substr(0, LettersAt(reveal)));
}

void Label::SetStyle(const TextStyle& value) {
    // Stores the colour first, so that the comparison below sees only the other differences and a
    // mere change of colour reshapes nothing.
    SetColor(value.color);
    if (std::exchange(style, value) != value) Reshape();
}

void Label::SetFont(Font font) {
    if (std::exchange(style.font, font) != font) Reshape();
}

void Label::SetColor(Color color) {
    if (std::exchange(style.color, color) != color) MarkDrawDirty();
}

void Label::SetReveal(float fraction) {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    const float before = std::exchange(reveal, fraction);
    // Redraws only when the number of letters changes: of ten letters, 0.51 and 0.55 both show
    // five. Comparing the fractions first spares an unchanged reveal the shaping.
    if (before != fraction && LettersAt(before) != LettersAt(fraction)) MarkDrawDirty();
}

std::optional<float> Label::ContentWidth() const {
    return Shaped().Width();
}

std::optional<float> Label::ContentHeight(float width) const {
    return Shaped().Height(width);
}

TextFit Label::FitInRect() const {
    return Shaped().FitIn(LocalRect().Size());
}

float Label::CaretOffset(size_t index) const {
    return Shaped().Offset(index);
}

void Label::Draw(Painter& painter) {
    // Only a text that shrinks is sure to stay in its rectangle.
    const Rect rect = LocalRect();
    if (text.empty() || !painter.CanShow(rect, style.overflow == TextOverflow::Shrink ? style.size : FarthestOverflow))
        return;

    const auto glyphs = Shaped().Place(rect.Size());
    // The whole text is placed, so visible letters do not shift as more appear. The search relies
    // on glyphs sorted by letter: at half of ten letters, those of letters 0 to 4 are drawn.
    const auto firstHidden = std::ranges::lower_bound(glyphs, LettersAt(reveal), {}, &PlacedGlyph::letter);
    painter.DrawGlyphs({rect.x, rect.Max().y}, {glyphs.begin(), firstHidden}, style.color);
}

TextLayout& Label::Shaped() const {
    if (!shaped) shaped = std::make_unique<TextLayout>(text, style, GetCanvas().GetGraphics().Fonts());
    return *shaped;
}

size_t Label::LettersAt(float fraction) const {
    // So that seven tenths of ten letters are seven, though the nearest float is a little less.
    constexpr double Nudge = 1e-3;
    return static_cast<size_t>(static_cast<double>(Shaped().Letters().size()) * fraction + Nudge);
}

void Label::Reshape() {
    shaped.reset();
    MarkLayoutDirty();
}

Tween TypeIn(Label& label, std::string text, float duration) {
    // SetText reveals everything, so the reveal goes to 0 only after it.
    label.SetText(std::move(text));
    label.SetReveal(0);
    const auto begin = [&label]() -> Tween::Setter { return [&label](float progress) { label.SetReveal(progress); }; };
    return Tween(label.GetScope().GetLifetime(), duration, begin).SetEase(Ease::Linear);
}

}  // namespace dogear
