/*
 * Holds the name field to a set of characters, and keeps the confirm button and the letters-left
 * label in step with its text. A change of text runs InputFieldDidChangeText, and both the button
 * and the enter key end in OnConfirmButtonClicked with the field's text.
 */
#include "game_ui/popups/enter_name_view.h"

#include <algorithm>
#include <utility>

#include "content/words.h"
#include "game_ui/popups/popup_motion.h"

namespace dogear {
namespace {

struct CodePoints {
    char32_t first;
    char32_t last;
};

// Both ends of a range belong to it. The gap from 0x007F to 0x009F keeps the control characters
// out.
constexpr CodePoints NameCharacters[] = {
    {0x0020, 0x007E}, {0x00A0, 0x00FF}, {0x2007, 0x200B}, {0x2010, 0x2010}, {0x2012, 0x2015}, {0x2018, 0x201A},
    {0x201C, 0x201E}, {0x2020, 0x2022}, {0x2026, 0x2026}, {0x2030, 0x2030}, {0x2032, 0x2033}, {0x2039, 0x203A},
    {0x2044, 0x2044}, {0x2052, 0x2052}, {0x20AC, 0x20AC}, {0x2122, 0x2122},
};

/// From when on the field says how many letters it still takes.
constexpr size_t RoomLeftToTell = 5;

// Gives the character back if it is admitted and 0 if not: 0x00E9 falls in the second range and
// comes back, while 0x0416 is in no range and gives 0.
char32_t ValidateInput(const std::string& text, size_t /*position*/, char32_t added) {
    const bool isAdmitted = std::ranges::any_of(
        NameCharacters, [added](CodePoints range) { return added >= range.first && added <= range.last; });
    // Judged by the text being empty and not by the position, so spaces between words get through.
    const bool isLeadingSpace = added == U' ' && text.empty();
    return isAdmitted && !isLeadingSpace ? added : 0;
}

}  // namespace

EnterNameView::EnterNameView(Element& parent) : BaseGameView(parent, PopupMotion), ui(Build(*this)) {
    ui.inputField.OnValidateInput = ValidateInput;
    Listen(ui.inputField.OnTextChanged, [this](const std::string& text) { InputFieldDidChangeText(text); });
    Listen(ui.confirmButton.OnClick, [this] { OnConfirmButtonClicked.Raise(ui.inputField.Text()); });
    // The enter key doesn't pass through the button, so the button's state has to be asked here,
    // or an empty name could be confirmed.
    ui.inputField.OnSubmit = [this] {
        if (!ui.confirmButton.AcceptsInput()) return false;
        OnConfirmButtonClicked.Raise(ui.inputField.Text());
        return true;
    };
    // Brings the button and the label in line with the field before the first change of text.
    InputFieldDidChangeText(ui.inputField.Text());
}

Task EnterNameView::Show(CancellationToken ct) {
    const Lifetime turn = TakeOver();
    co_await ShowPanel(turn, ct);
    // The turn can end while the panel is still being shown, and the field must not take the focus
    // then.
    if (!turn.HasEnded()) ui.inputField.Focus();
}

void EnterNameView::SetName(std::string playerName) {
    ui.inputField.SetText(std::move(playerName));
}

// With 6 letters left the label is blank, from 5 down it gives the number, and at 0 it changes
// colour as well.
void EnterNameView::InputFieldDidChangeText(const std::string& text) {
    ui.confirmButton.SetInteractable(!text.empty());

    const size_t left = ui.inputField.RoomLeft();
    ui.roomLeftLabel.SetColor(left == 0 ? ui.noRoomLeftColor : ui.roomLeftColor);
    if (left > RoomLeftToTell) {
        ui.roomLeftLabel.SetText("");
    } else {
        ui.roomLeftLabel.SetText(Words::LettersLeft(left));
    }
}

}  // namespace dogear
