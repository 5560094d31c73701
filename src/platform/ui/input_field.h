#pragma once

#include <functional>
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/label.h"

namespace dogear {

struct InputFieldStyle {
    PanelStyle panel{};
    TextStyle text{};
    Insets padding{};
    Color caretColor = Color::White();
    int characterLimit = 0;  ///< In code points; 0 for none.
};

/// One line of editable text, always shown literally. A tap gives it the focus; it loses that to a tap elsewhere,
/// to the enter key, and when it stops accepting input.
class InputField : public Control {
public:
    InputField(Element& parent, std::string name, const InputFieldStyle& style);

    [[nodiscard]] const std::string& Text() const;
    /// Not validated. Raises the event if the text changes.
    void SetText(std::string value);
    /// Takes the focus, with the caret at the end.
    void Focus();

    /// Asked for each typed or pasted character; gives the character to insert, or 0 to refuse it.
    std::function<char32_t(const std::string& text, size_t position, char32_t added)> OnValidateInput;
    Event<const std::string&> OnTextChanged;
};

}  // namespace dogear
