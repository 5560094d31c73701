/*
 * Keeps the loading screen's controls and the services that its first frame needs, and leaves the
 * layout to `Build`.
 */
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace dogear {

class GalleryContentData;
class GameLoader;
class UserDataService;

/// The active story's poster, while the game scene loads.
class LoadingScreen final : public Element {
public:
    // Both go to `StartLoading`, as the loading time and the delay after it: 1.6 + 0.2 = 1.8 in
    // all before the game scene may start.
    static constexpr float FillTime = 1.6f;
    static constexpr float HoldTime = 0.2f;

    LoadingScreen(Element& parent, GameLoader& gameLoader, UserDataService& userDataService,
                  const GalleryContentData& galleryContentData);

protected:
    void OnFirstFrame() override;

private:
    struct Tree {
        Image& posterImage;
        Image& titleIconImage;
        Label& progressLabel;
        Slider& progressSlider;
    };
    static Tree Build(Element& root);

    void DisplayProgress(float progress);

    Tree ui;
    GameLoader& gameLoader;
    UserDataService& userDataService;
    const GalleryContentData& galleryContentData;
};

}  // namespace dogear
