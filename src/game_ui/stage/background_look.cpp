/*
 * Lays a plain ground panel, then the picture over it, and sets the picture's normal and darkened
 * tints.
 */
#include "game_ui/stage/background.h"
#include "widgets/theme.h"

namespace dogear {

Background::Tree Background::Build(Element& root) {
    root.Add<Panel>(Theme::GroundPanel);
    return {.backdrop = root.Add<Image>(Sprite{}, ImageStyle{.fit = ImageFit::Cover}),
            .defaultColor = Color::White(),
            .fadeColor = Color::Rgb(0xC4BDD4)};
}

}  // namespace dogear
