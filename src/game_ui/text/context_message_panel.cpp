/*
 * Measures a message at a fixed width, resizes the box to fit it and types the text in. Setting a
 * message or another font only works out the target size and hides the text; `ShowContainer` then
 * grows the box and `ShowText` starts the typing, in that order.
 */
#include "game_ui/text/context_message_panel.h"

#include <algorithm>
#include <utility>

#include "platform/text/utf8.h"
#include "platform/ui/tweens.h"

namespace dogear {

ContextMessagePanel::ContextMessagePanel(Element& parent, const MessagePanelStyle& style)
    : Element(parent),
      style(style),
      messageLabel(AddAt<Label>(Placement::At(Anchor::Top, style.startSizeDelta), "", style.text)),
      endSizeDelta(style.startSizeDelta) {
    Place(Placement::At(Anchor::Top, style.startSizeDelta));
}

void ContextMessagePanel::SetMessage(std::string value) {
    message = std::move(value);
    CalculateEndSizeDelta();
}

void ContextMessagePanel::SetFont(Font font) {
    // Measuring hides the text, so setting the same font again must not get that far.
    if (font == messageLabel.Style().font) return;
    messageLabel.SetFont(font);
    CalculateEndSizeDelta();
}

Task ContextMessagePanel::ShowContainer(CancellationToken ct) {
    return Resize(endSizeDelta, style.showDuration, style.showEase, std::move(ct));
}

Task ContextMessagePanel::HideContainer(CancellationToken ct) {
    return Resize(style.startSizeDelta, style.hideDuration, style.hideEase, std::move(ct));
}

void ContextMessagePanel::ShowText() {
    HideText();
    textTweener = Play(TypeIn(messageLabel, message, GetTextAnimationTime(message)).OnComplete([this] {
        if (onShowedTextCallback) onShowedTextCallback();
    }));
}

void ContextMessagePanel::HideText() {
    textTweener.Kill();
    // The label keeps the message, or it would have to shape it again to type it.
    messageLabel.SetReveal(0);
}

void ContextMessagePanel::SetOnShowedTextCallback(std::function<void()> callback) {
    onShowedTextCallback = std::move(callback);
}

float ContextMessagePanel::GetTextAnimationTime(std::string_view text) const {
    // At 20 characters a second, 50 UTF-16 units take 2.5 seconds.
    return static_cast<float>(Utf8::Utf16Length(text)) / static_cast<float>(style.charactersInSeconds);
}

void ContextMessagePanel::CalculateEndSizeDelta() {
    const float width = style.startSizeDelta.x;
    messageLabel.SetText(message);
    const float height = messageLabel.PreferredHeight(width);
    HideText();

    // The box never gets lower than its collapsed size: if that is 40, a text 30 high gives 40 and
    // one 100 high gives 100.
    endSizeDelta = {width, std::max(height, style.startSizeDelta.y)};
    messageLabel.SetSizeDelta({width, height});
}

Task ContextMessagePanel::Resize(Vec2 size, float duration, Ease ease, CancellationToken ct) {
    // Killed before the check, as a resize under way could be passing through the right size and
    // would run on.
    sizeTweener.Kill();
    if (SizeDelta() == size) co_return;

    sizeTweener = Play(ResizeTo(*this, size, duration).SetEase(ease));
    co_await GetScope().EndOf(sizeTweener, ct);
}

}  // namespace dogear
