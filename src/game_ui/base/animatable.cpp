#include "game_ui/base/animatable.h"

#include "platform/ui/tweens.h"

namespace dogear {

struct Animatable::Pose {
    Vec2 position;
    float positionDuration;
    float alpha;
    float fadeDuration;
    float rotation;
    float rotationDuration;
};

void Animatable::Show() {
    TweenTo({preset.showLocalPosition, preset.showPositionDuration, preset.showAlpha, preset.showFadeDuration,
             preset.showRotation, preset.showRotationDuration});
    for (Animatable* follower : animatables) follower->Show();
}

void Animatable::Hide() {
    TweenTo({preset.hideLocalPosition, preset.hidePositionDuration, preset.hideAlpha, preset.hideFadeDuration,
             preset.hideRotation, preset.hideRotationDuration});
    for (Animatable* follower : animatables) follower->Hide();
}

void Animatable::TweenTo(const Pose& pose) {
    if (!preset.needMove && !preset.needFade && !preset.needRotation) return;

    sequence.Kill();
    sequence = Play(Tween()
                        .Join(preset.needMove ? MoveTo(*this, pose.position, pose.positionDuration) : Tween())
                        .Join(preset.needFade ? FadeTo(*this, pose.alpha, pose.fadeDuration) : Tween())
                        .Join(preset.needRotation ? RotateTo(*this, pose.rotation, pose.rotationDuration) : Tween()));
}

}  // namespace dogear
