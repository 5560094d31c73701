#pragma once

#include <string>

#include "game_ui/base/base_game_view.h"
#include "platform/ui/input_field.h"

namespace dogear {

/// Asks for the player's name. Typing admits Latin-1 and common punctuation, and no space as the first thing typed.
/// Near the limit of a name's length it says how many letters are left, so that a name is not cut unnoticed.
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
        Label& roomLeftLabel;  ///< Under the field, once the name nears the longest it can be.
        Color roomLeftColor;
        Color noRoomLeftColor;
        Button& confirmButton;
    };
    static Tree Build(Element& root);

    void InputFieldDidChangeText(const std::string& text);

    Tree ui;
};

}  // namespace dogear
