/*
 * Edits one line of text that a label shows inside a clipping viewport. Typing, erasing and
 * setting text all meet in Change, which updates the label, moves the caret and raises the event.
 * Caret moves meet in MoveCaret, which places the line again and restarts the blinking. Positions
 * count code points while the label stores UTF-8, so an edit decodes the text, alters it and
 * encodes it again.
 */
#include "platform/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "platform/text/utf8.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input.h"

namespace dogear {
namespace {

constexpr float CaretWidth = 4;
constexpr float CaretHeightInEms = 1.15f;
constexpr double BlinkSeconds = 0.5;
/// After these the caret stays lit, and the frame loop can sleep.
constexpr int Blinks = 5;

// Markup is off so that a typed tag stays literal and each code point has its own caret position.
TextStyle AsPlainLine(TextStyle style) {
    style.overflow = TextOverflow::Extend;
    style.isRichText = false;
    style.alignment.y = Anchor::Center.y;
    return style;
}

}  // namespace

InputField::InputField(Element& parent, std::string name, const InputFieldStyle& style)
    : Control(parent, std::move(name), style.panel),
      viewport(AddAt(Placement::Fill(style.padding))),
      label(viewport.Add<Label>("", AsPlainLine(style.text))),
      caret(label.AddAt<Panel>(Placement::At(Anchor::Left, {CaretWidth, style.text.size * CaretHeightInEms}),
                               PanelStyle{.color = style.caretColor, .radius = CaretWidth / 2})),
      characterLimit(style.characterLimit > 0 ? static_cast<size_t>(style.characterLimit) : std::string::npos) {
    SetShowsPress(false);
    viewport.SetClipsChildren(true);
    caret.SetActive(false);
}

// With a limit of 5, "abcdefg" becomes "abcde" and the caret goes to 5. A text equal to the
// present one moves no caret and raises nothing.
void InputField::SetText(std::string value) {
    std::u32string text = Utf8::Decode(value);
    if (text.size() > characterLimit) {
        text.resize(characterLimit);
        value = Utf8::Encode(text);
    }
    if (value != Text()) Change(std::move(value), text.size());
}

size_t InputField::RoomLeft() const {
    return characterLimit == std::string::npos ? characterLimit : characterLimit - std::min(Length(), characterLimit);
}

// SetHasFocus shows the caret at the index that it finds, so the index is set first.
void InputField::Focus() {
    caretIndex = Length();
    GetCanvas().GetInput().SetFocusedField(this);
}

void InputField::OnPointerDown(Vec2 point) {
    if (!hasFocus) return;
    const float x = label.CanvasTransform().Unapply(point).x;
    const auto distanceTo = [&](size_t index) { return std::abs(label.CaretOffset(index) - x); };
    size_t nearest = 0;
    // Index 0 is the first candidate, so the loop stops at 1 and an empty text gives 0.
    for (size_t index = Length(); index > 0; --index) {
        if (distanceTo(index) < distanceTo(nearest)) nearest = index;
    }
    MoveCaret(nearest);
}

void InputField::OnPointerClick() {
    if (!hasFocus) Focus();
}

void InputField::Type(const std::string& utf8) {
    std::u32string text = Utf8::Decode(Text());
    size_t index = caretIndex;
    for (char32_t character : Utf8::Decode(utf8)) {
        if (text.size() >= characterLimit) break;
        // The validator sees the text with the earlier characters of the same paste already in it.
        if (OnValidateInput) character = OnValidateInput(Utf8::Encode(text), index, character);
        if (!Utf8::IsControl(character)) text.insert(index++, 1, character);
    }
    // Typing "xy" at 2 in "abcd" gives "abxycd" with the caret at 4, and one event for both. If
    // every character was refused, nothing is raised.
    if (index != caretIndex) Change(Utf8::Encode(text), index);
}

void InputField::Press(Key key) {
    if (key == Key::Backspace && caretIndex > 0) Erase(caretIndex - 1);
    if (key == Key::Delete && caretIndex < Length()) Erase(caretIndex);
    if (key == Key::Left && caretIndex > 0) MoveCaret(caretIndex - 1);
    if (key == Key::Right && caretIndex < Length()) MoveCaret(caretIndex + 1);
    if (key == Key::Home) MoveCaret(0);
    if (key == Key::End) MoveCaret(Length());
}

void InputField::SetHasFocus(bool value) {
    hasFocus = value;
    caret.SetActive(value);
    MoveCaret(caretIndex);
}

void InputField::Erase(size_t index) {
    Change(Utf8::Encode(Utf8::Decode(Text()).erase(index, 1)), index);
}

void InputField::Change(std::string text, size_t newCaretIndex) {
    // The label comes first, because MoveCaret measures the new text. The event comes last, when
    // text and caret agree.
    label.SetText(text);
    MoveCaret(newCaretIndex);
    OnTextChanged.Raise(text);
}

void InputField::MoveCaret(size_t index) {
    caretIndex = index;
    PlaceLine();
    // The old task must stop, or two would toggle the same caret.
    blinking.Stop();
    if (hasFocus) blinking = GetScope().Spawn(Blink());
}

size_t InputField::Length() const {
    return Utf8::Decode(Text()).size();
}

void InputField::PlaceLine() {
    const float width = label.ContentWidth().value_or(0);
    // Never below 0, which keeps the bounds of the inner clamp below in order.
    const float room = std::max(viewport.Size().x - CaretWidth, 0.0f);
    const float caretX = label.CaretOffset(caretIndex);

    float x = (room - width) * label.Style().alignment.x;
    // With room 100, width 160, the caret at 130 and the line at 0, the inner clamp slides the
    // line to -30, which puts the caret at the right edge. The outer clamp, from -60 to 0, leaves
    // no gap at either end.
    if (width > room)
        x = std::clamp(std::clamp(label.AnchoredPosition().x, -caretX, room - caretX), room - width, 0.0f);
    label.Place({Anchor::BottomLeft, Anchor::TopLeft, Anchor::Left, {x, 0}, {width, 0}});
    caret.SetAnchoredPosition({caretX, 0});
}

Task InputField::Blink() {
    caret.SetOpacity(1);
    // Ten changes, half a second apart, take five seconds. The number is even, so the last one
    // leaves the caret lit.
    for (int change = 0; change < 2 * Blinks; ++change) {
        co_await GetScope().Delay(BlinkSeconds, {}, TimeBase::Unscaled);
        caret.SetOpacity(1 - caret.Opacity());
    }
}

}  // namespace dogear
