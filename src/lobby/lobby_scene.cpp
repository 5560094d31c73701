/*
 * Puts the lobby controller on the scene's canvas, then makes the graphics hold until pictures
 * have arrived.
 */
#include "lobby/lobby_scene.h"

#include "lobby/lobby_controller.h"
#include "platform/ui/graphics.h"

namespace dogear {

LobbyScene::LobbyScene(Runtime& runtime, const LobbyServices& services) : Scene(runtime) {
    GetCanvas().Add<LobbyController>(services);
    GetCanvas().GetGraphics().HoldUntilPicturesArrive();
}

}  // namespace dogear
