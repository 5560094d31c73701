#pragma once

#include "platform/ui/image.h"

namespace dogear {

class CameraMover;
class StoriesContainer;
class UserDataService;

/// The backdrop, covering the stage. On its first frame it restores the one that the active story saved, and where
/// the stage stood.
class Background final : public Element {
public:
    /// `parent` is `cameraMover`; on the first frame the backdrop also puts the stage back where it stood.
    Background(Element& parent, UserDataService& userDataService, StoriesContainer& storiesContainer,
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
