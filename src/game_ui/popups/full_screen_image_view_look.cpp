/*
 * Gives the full-screen picture its motion and its two layers. It starts at 1.05 times its size,
 * and the ground is added before the picture, as braces are evaluated in order.
 */
#include "game_ui/popups/full_screen_image_view.h"
#include "widgets/theme.h"

namespace dogear {

ViewMotion FullScreenImageView::Motion() {
    return {.fadeInDuration = Theme::SlowTime,
            .fadeOutDuration = Theme::QuickTime,
            .startScale = {1.05f, 1.05f},
            .scaleInDuration = Theme::SlowTime,
            .scaleOutDuration = Theme::QuickTime};
}

FullScreenImageView::Tree FullScreenImageView::Build(Element& root) {
    return {.bgImage = root.Add<Panel>(), .fullScreenImage = root.Add<Image>()};
}

}  // namespace dogear
