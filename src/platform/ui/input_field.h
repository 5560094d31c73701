#pragma once

#include <functional>
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/input_events.h"
#include "platform/ui/label.h"

namespace dogear {

struct InputFieldStyle {
    PanelStyle panel{};
    TextStyle text{};
    Insets padding{};
    Color caretColor = Color::White();
    int characterLimit = 0;  ///< In code points; 0 for none.
};

/// One line of editable text, always shown literally. A tap gives it the focus; it loses that to a tap elsewhere
/// (but not on a control that ignores input, such as a button that waits for the text), to the enter key, and when it
/// stops accepting input.
class InputField : public Control {
public:
    InputField(Element& parent, std::string name, const InputFieldStyle& style);

    [[nodiscard]] const std::string& Text() const { return label.Text(); }
    /// Not validated, but cut to the limit. Raises the event if the text changes.
    void SetText(std::string value);
    /// How many more characters it takes; `std::string::npos` without a limit.
    [[nodiscard]] size_t RoomLeft() const;
    /// Takes the focus, with the caret at the end.
    void Focus();

    /// Asked for each typed or pasted character; gives the character to insert, or 0 to refuse it.
    std::function<char32_t(const std::string& text, size_t position, char32_t added)> OnValidateInput;
    Event<const std::string&> OnTextChanged;
    /// Asked at the enter key: whether the text was taken. False keeps the focus, so that typing goes on. Without it
    /// the enter key only ends the editing.
    std::function<bool()> OnSubmit;

protected:
    void OnPointerDown(Vec2 point) override;
    void OnPointerClick() override;
    void OnLaidOut() override { PlaceLine(); }

private:
    friend class Input;

    void Type(const std::string& utf8);
    void Press(Key key);
    void SetHasFocus(bool value);

    void Erase(size_t index);
    void Change(std::string text, size_t newCaretIndex);
    void MoveCaret(size_t index);
    [[nodiscard]] size_t Length() const;
    /// Aligns a text that fits, and slides a longer one just enough to keep the caret in view.
    void PlaceLine();
    Task Blink();

    Element& viewport;
    Label& label;
    Panel& caret;
    size_t characterLimit;
    size_t caretIndex = 0;  ///< In code points.
    bool hasFocus = false;
    TaskHandle blinking;
};

}  // namespace dogear
