#pragma once

namespace dogear {

/// Why the player is dressing.
enum class DressingType {
    Creation = 0,  ///< She is making her character.
    Scenario = 1,  ///< The story asks her for an outfit.
    Free = 2,      ///< She has opened the wardrobe.
};

}  // namespace dogear
