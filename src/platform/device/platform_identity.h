#pragma once

namespace dogear {

/// What kind of device the game takes itself to be on.
enum class PlatformIdentity { Android, IPhone, Desktop };

[[nodiscard]] constexpr bool IsMobile(PlatformIdentity platform) {
    return platform != PlatformIdentity::Desktop;
}

}  // namespace dogear
