#pragma once

#include "content/graph/node_views.h"
#include "game_ui/base/base_game_view.h"
#include "platform/ui/image.h"
#include "platform/ui/panel.h"

namespace dogear {

/// A whole picture on a coloured ground. Taps pass through it, to the continue button.
class FullScreenImageView final : public BaseGameView, public IFullScreenImageView {
public:
    explicit FullScreenImageView(Element& parent) : BaseGameView(parent, Motion()), ui(Build(*this)) {}

    void SetSprite(const Sprite& sprite) override { ui.fullScreenImage.SetSprite(sprite); }
    void SetBgImageColor(Color color) override { ui.bgImage.SetColor(color); }

private:
    struct Tree {
        Panel& bgImage;
        Image& fullScreenImage;
    };
    static ViewMotion Motion();
    static Tree Build(Element& root);

    Tree ui;
};

}  // namespace dogear
