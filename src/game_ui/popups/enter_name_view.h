#pragma once

#include <string>

#include "game_ui/base/base_game_view.h"
#include "platform/ui/input_field.h"

namespace dogear {

/// Asks for the player's name. Typing admits Latin-1 and common punctuation, and no space as the first thing typed.
class EnterNameView final : public BaseGameView {
public:
    explicit EnterNameView(Element& parent);

    /// Also gives the field the focus.
    Task Show(CancellationToken ct) override;
    /// Not validated.
    void SetName(std::string playerName);

    /// Also raised by the enter key when the button can be pressed. Gives the text as typed, untrimmed.
    Event<const std::string&> OnConfirmButtonClicked;

private:
    struct Tree {
        InputField& inputField;
        Button& confirmButton;
    };
    static Tree Build(Element& root);

    void InputFieldDidChangeText(const std::string& text);

    Tree ui;
};

}  // namespace dogear
