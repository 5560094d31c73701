/*
 * Declares a popup whose owner fills in the picture and texts through the setters and learns of a
 * click through OnClose.
 */
#pragma once

#include <functional>
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace dogear {

/// A message with one button. A tap beside the card closes it too.
class AlertView final : public Element {
public:
    explicit AlertView(Element& parent);

    void SetIllustration(Sprite sprite) { ui.illustration.SetSprite(std::move(sprite)); }
    void SetTitle(std::string text) { ui.titleLabel.SetText(std::move(text)); }
    void SetDescription(std::string text) { ui.descriptionLabel.SetText(std::move(text)); }

    // May be left empty, and a click then does nothing. The view doesn't hide itself, so that
    // falls to the owner.
    std::function<void()> OnClose;

private:
    struct Tree {
        Button& backgroundButton;
        Image& illustration;
        Label& titleLabel;
        Label& descriptionLabel;
        Button& actionButton;
    };
    static Tree Build(Element& root);

    void Close() const;

    Tree ui;
};

}  // namespace dogear
