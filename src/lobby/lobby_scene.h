#pragma once

#include "lobby/lobby_services.h"
#include "platform/scene.h"

namespace dogear {

/// Where the player chooses a story, collects bonuses and changes settings.
class LobbyScene final : public Scene {
public:
    /// The user data must have been loaded.
    LobbyScene(Runtime& runtime, const LobbyServices& services);
};

}  // namespace dogear
