#pragma once

#include "game_ui/stage/camera_mover.h"
#include "platform/ui/image.h"

namespace dogear {

class StoriesContainer;
class UserDataService;

/// The backdrop, covering the camera's stage. On its first frame it restores the one that the active story saved.
class Background final : public Element {
public:
    /// `stage` is the camera's own element.
    Background(Element& stage, UserDataService& userDataService, StoriesContainer& storiesContainer,
               CameraMover& cameraMover);

    /// `withFade` darkens it, for a poster behind a title card. No frame is drawn without the new picture.
    void SetSprite(Sprite sprite, bool withFade);
    [[nodiscard]] const Sprite& GetSprite() const { return ui.backdrop.GetSprite(); }

private:
    struct Tree {
        Image& backdrop;
        Color defaultColor;
        Color fadeColor;
    };
    static Tree Build(Element& root);

    void OnFirstFrame() override { InitialSetBackground(); }
    void InitialSetBackground();

    Tree ui;
    UserDataService& userDataService;
    StoriesContainer& storiesContainer;
    CameraMover& cameraMover;
};

}  // namespace dogear
