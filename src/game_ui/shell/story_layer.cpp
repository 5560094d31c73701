/*
 * Fades the story's layer out and back in. Touches go as covering starts, but return only once
 * uncovering has finished.
 */
#include "game_ui/shell/story_layer.h"

#include "platform/ui/tweens.h"
#include "platform/ui/ui_utility.h"
#include "widgets/theme.h"

namespace dogear {

void StoryLayer::Cover() {
    // Keeps the present opacity, so that the fade starts without a jump.
    SetGroup({.opacity = Opacity(), .isInteractable = false, .blocksHits = false});
    fade.Kill();
    fade = Play(FadeTo(*this, 0, Theme::QuickTime));
}

void StoryLayer::Uncover() {
    fade.Kill();
    fade = Play(FadeTo(*this, 1, Theme::SlowTime).OnComplete([this] { UIUtility::SetActivePanelGroup(*this, true); }));
}

}  // namespace dogear
