#pragma once

#include "game_ui/base/base_game_view.h"
#include "widgets/theme.h"

namespace dogear {

/// A card over a dimmed screen grows into place.
inline constexpr ViewMotion PopupMotion{.fadeInDuration = Theme::NormalTime,
                                        .fadeOutDuration = Theme::QuickTime,
                                        .startScale = {0.92f, 0.92f},
                                        .scaleInDuration = Theme::NormalTime,
                                        .scaleOutDuration = Theme::QuickTime};

}  // namespace dogear
