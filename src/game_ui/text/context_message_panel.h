#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/label.h"

namespace dogear {

struct MessagePanelStyle {
    TextStyle text{};
    Vec2 startSizeDelta{};  ///< The collapsed size; its width is also that of the text.
    float showDuration = 0;
    Ease showEase = Ease::Default;
    float hideDuration = 0;
    Ease hideEase = Ease::Default;
    int charactersInSeconds = 20;
};

/// A box that grows to the height of a message and then types it in.
class ContextMessagePanel final : public Element {
public:
    ContextMessagePanel(Element& parent, const MessagePanelStyle& style);

    /// Measures it; nothing shows until `ShowText`.
    void SetMessage(std::string value);
    void SetColor(Color color) { messageLabel.SetColor(color); }
    /// Measures the message again, and so empties the label too.
    void SetFont(Font font);

    /// Both resize from the present size, and are done at once if that is the right one.
    Task ShowContainer(CancellationToken ct);
    Task HideContainer(CancellationToken ct);

    void ShowText();
    /// Completes the typing, if there is any.
    void ShowTextImmediately() { textTweener.Complete(); }
    void HideText();
    /// Also true before the first typing.
    [[nodiscard]] bool IsTextShowed() const { return !textTweener.IsPlaying(); }
    void SetOnShowedTextCallback(std::function<void()> callback);
    /// Markup counts, although it is not typed.
    [[nodiscard]] float GetTextAnimationTime(std::string_view text) const;

private:
    void CalculateEndSizeDelta();
    Task Resize(Vec2 size, float duration, Ease ease, CancellationToken ct);

    MessagePanelStyle style;
    Label& messageLabel;
    Vec2 endSizeDelta;
    std::string message;
    TweenHandle sizeTweener;
    TweenHandle textTweener;
    std::function<void()> onShowedTextCallback;
};

}  // namespace dogear
