#pragma once

#include <string>
#include <vector>

#include "content/graph/node_views.h"
#include "game_ui/base/base_game_view.h"
#include "game_ui/text/context_message_panel.h"

namespace dogear {

/// Whose words a view carries, which decides how it looks and on which side its speaker stands.
enum class Voice { Narrator, Player, Companion };

/// A name over a message that types itself in: the narration card, and the inside of every bubble.
class ContextView final : public BaseGameView, public IContextView {
public:
    struct MessageTextSettings {
        ContextType contextType;
        Font FontAsset;
        Color FontColor;
    };

    ContextView(Element& parent, Voice voice) : BaseGameView(parent, Motion(voice)), ui(Build(*this, voice)) {}

    /// The message does not show until it is typed. An empty header has no plate.
    void Setup(const std::string& header, const std::string& message, ContextType contextType) override;

    /// The panel, then the message. Done when the typing has started.
    Task Show(CancellationToken ct) override;
    Task Hide(CancellationToken ct) override;
    /// Only the message, for a view that is on screen already. Done when the typing has started.
    Task ShowMessage(CancellationToken ct);
    Task HideMessage(CancellationToken ct);

    [[nodiscard]] bool IsTextAnimationEnded() const override { return ui.contextMessagePanel.IsTextShowed(); }
    void ShowTextImmediately() { ui.contextMessagePanel.ShowTextImmediately(); }

    /// Changes nothing for a type without settings.
    void SetMessageType(ContextType contextType);
    void SetMessageColor(Color color) { ui.contextMessagePanel.SetColor(color); }
    void SetMessageFont(Font font) { ui.contextMessagePanel.SetFont(font); }
    [[nodiscard]] const MessageTextSettings* GetMessageTextSettings(ContextType contextType) const;

    /// The box around the message, for a bubble to dress.
    [[nodiscard]] Element& MessageCard() const { return ui.card; }
    /// What is added here hangs under the card. The column rises rather than run off the screen.
    [[nodiscard]] Element& Column() const { return ui.column; }

private:
    struct Tree {
        Element& column;
        Element& card;
        Element& headerPlate;
        Label& headerLabel;
        ContextMessagePanel& contextMessagePanel;
        std::vector<MessageTextSettings> messageTextSettingsArray;
    };
    static ViewMotion Motion(Voice voice);
    static Tree Build(Element& root, Voice voice);

    Tree ui;
    Turns messageTurns;
};

}  // namespace dogear
