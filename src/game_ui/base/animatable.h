#pragma once

#include <vector>

#include "platform/ui/element.h"

namespace dogear {

/// Which tweens an `Animatable` plays, and to where. Positions are anchored positions, rotations are in degrees.
struct AnimatablePreset {
    bool needMove = false;
    Vec2 showLocalPosition{};
    float showPositionDuration = 0.5f;
    Vec2 hideLocalPosition{};
    float hidePositionDuration = 0.35f;

    bool needFade = false;
    float showAlpha = 1;
    float showFadeDuration = 0.5f;
    float hideAlpha = 0;
    float hideFadeDuration = 0.35f;

    bool needRotation = false;
    float showRotation = 0;
    float showRotationDuration = 0.5f;
    float hideRotation = 0;
    float hideRotationDuration = 0.35f;
};

/// A part of a view that comes and goes on its own, with nothing waiting for it. It starts as it was placed, and its
/// fade leaves hit-testing alone.
class Animatable : public Element {
public:
    explicit Animatable(Element& parent, const AnimatablePreset& preset = {}) : Element(parent), preset(preset) {}

    /// Both tween from wherever it is now.
    void Show();
    void Hide();
    void SetShowPosition(Vec2 position) { preset.showLocalPosition = position; }
    void SetHidePosition(Vec2 position) { preset.hideLocalPosition = position; }

    /// `follower` is shown and hidden whenever this one is, and must live as long.
    void AddAnimatable(Animatable& follower) { animatables.push_back(&follower); }

private:
    struct Pose;

    void TweenTo(const Pose& pose);

    AnimatablePreset preset;
    std::vector<Animatable*> animatables;
    TweenHandle sequence;
};

}  // namespace dogear
