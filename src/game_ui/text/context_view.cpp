/*
 * Runs a name plate and its message as one sequence: showing brings the panel in, grows the box
 * and starts the typing; hiding clears the text, shrinks the box and takes the panel away. A later
 * step runs only if no newer call has taken over during the wait.
 */
#include "game_ui/text/context_view.h"

#include <algorithm>
#include <utility>

namespace dogear {

void ContextView::Setup(const std::string& header, const std::string& message, ContextType contextType) {
    ui.headerLabel.SetText(header);
    ui.headerPlate.SetActive(!header.empty());
    // Comes before the message, so that the new text is measured once, in its own font.
    SetMessageType(contextType);
    ui.contextMessagePanel.SetMessage(message);
}

Task ContextView::Show(CancellationToken ct) {
    const Lifetime turn = TakeOver();
    co_await ShowPanel(turn, ct);
    if (!turn.HasEnded()) co_await ShowMessage(ct);
}

Task ContextView::Hide(CancellationToken ct) {
    const Lifetime turn = TakeOver();
    co_await HideMessage(ct);
    if (!turn.HasEnded()) co_await HidePanel(turn, ct);
}

Task ContextView::ShowMessage(CancellationToken ct) {
    const Lifetime turn = messageTurns.Take();
    co_await ui.contextMessagePanel.ShowContainer(ct);
    if (!turn.HasEnded()) ui.contextMessagePanel.ShowText();
}

Task ContextView::HideMessage(CancellationToken ct) {
    // Ends the turn of a `ShowMessage` still waiting for the box to grow, or it would start typing
    // into a closing one.
    messageTurns.Take();
    ui.contextMessagePanel.HideText();
    return ui.contextMessagePanel.HideContainer(std::move(ct));
}

void ContextView::SetMessageType(ContextType contextType) {
    if (const auto* settings = GetMessageTextSettings(contextType)) {
        SetMessageFont(settings->FontAsset);
        SetMessageColor(settings->FontColor);
    }
}

const ContextView::MessageTextSettings* ContextView::GetMessageTextSettings(ContextType contextType) const {
    const auto found = std::ranges::find(ui.messageTextSettingsArray, contextType, &MessageTextSettings::contextType);
    return found == ui.messageTextSettingsArray.end() ? nullptr : &*found;
}

}  // namespace dogear
