/*
 * Builds animations as a flat list of timed steps and plays them back against the game clock.
 * `Append` and `Join` copy no structure: they shift the other tween's steps to their start time
 * and merge them into this list. `PlayingTween` pairs each step with its progress, and `AdvanceTo`
 * begins, sets and ends the steps that the given time has reached. Handles hold only a weak
 * reference, so they may outlast the tween.
 */
#include "platform/core/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/core/scheduler.h"

namespace dogear {

float Evaluate(Ease ease, float progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    const float rest = 1 - progress;
    constexpr float Overshoot = 1.7f;
    switch (ease) {
        case Ease::Linear: return progress;
        case Ease::InQuad: return progress * progress;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return progress < 0.5f ? 2 * progress * progress : 1 - 2 * rest * rest;
        case Ease::InCubic: return progress * progress * progress;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::InOutSine: return (1 - std::cos(std::numbers::pi_v<float> * progress)) / 2;
        // Passes 1 and comes back: at a progress of 0.5 it gives 1 - 0.25 * (2.7 * 0.5 - 1.7) =
        // 1.0875.
        case Ease::OutBack: return 1 - rest * rest * ((Overshoot + 1) * rest - Overshoot);
    }
    return progress;
}

Tween::Tween(Lifetime target, float duration, std::function<Setter()> begin) : duration(std::max(duration, 0.0f)) {
    steps.push_back({.duration = this->duration, .target = std::move(target), .begin = std::move(begin)});
}

Tween Tween::SetEase(Ease ease) && {
    for (Step& step : steps) step.ease = ease;
    return std::move(*this);
}

Tween Tween::Append(Tween next) && {
    // The old end becomes the start that a later `Join` shares. After 0.3 s, appending 0.5 s and
    // joining 0.2 s starts both at 0.3, and the whole lasts 0.8 s.
    lastStart = duration;
    Insert(lastStart, std::move(next));
    return std::move(*this);
}

Tween Tween::Join(Tween other) && {
    Insert(lastStart, std::move(other));
    return std::move(*this);
}

Tween Tween::AppendCallback(std::function<void()> callback) && {
    return std::move(*this).Append(Tween().OnComplete(std::move(callback)));
}

Tween Tween::OnComplete(std::function<void()> callback) && {
    onComplete = std::move(callback);
    return std::move(*this);
}

void Tween::Insert(float start, Tween other) {
    // Only the outermost `onComplete` is called at the end of playback, so that of a merged tween
    // becomes a step of no length at its end. It returns an empty setter, as it has nothing to
    // animate.
    if (other.onComplete) {
        const auto call = [callback = std::move(other.onComplete)] {
            callback();
            return Setter();
        };
        other.steps.push_back({.start = other.duration, .target = std::nullopt, .begin = call});
    }
    for (Step& step : other.steps) {
        step.start += start;
        steps.push_back(std::move(step));
    }
    duration = std::max(duration, start + other.duration);
}

PlayingTween::PlayingTween(Tween tween, Lifetime owner, double startTime)
    : tween(std::move(tween)), progress(this->tween.steps.size()), owner(std::move(owner)), startTime(startTime) {}

bool PlayingTween::IsPlaying() const {
    // One lost target ends the whole tween, even if that target's own step is already over.
    const auto hasLostTarget = [](const Tween::Step& step) { return step.target && step.target->HasEnded(); };
    return !isOver && !owner.HasEnded() && std::ranges::none_of(tween.steps, hasLostTarget);
}

void PlayingTween::AdvanceTo(double time) {
    const double elapsed = time - startTime;
    const auto hasReached = [elapsed](float moment) { return elapsed + Scheduler::TimeTolerance >= moment; };

    // A step's callback may kill or complete this very tween.
    for (size_t i = 0; i < progress.size() && IsPlaying(); ++i) {
        const Tween::Step& step = tween.steps[i];
        Progress& state = progress[i];
        if (state.hasEnded || !hasReached(step.start)) continue;
        // Marked before any callback runs, so that a callback which completes this tween does not
        // run an ended step again.
        state.hasEnded = hasReached(step.start + step.duration);
        if (!std::exchange(state.hasBegun, true)) state.set = step.begin();
        if (!state.set) continue;
        // An ended step gets exactly 1. This also keeps a step of no length, which ends as it
        // begins, away from the division.
        state.set(state.hasEnded ? 1 : Evaluate(step.ease, static_cast<float>(elapsed - step.start) / step.duration));
    }
    if (IsPlaying() && hasReached(tween.duration)) {
        // Set before the callback, which may then call `Complete` without being run a second time.
        isOver = true;
        if (tween.onComplete) tween.onComplete();
    }
}

void PlayingTween::Complete() {
    // At infinity every moment has been reached, so steps not yet begun still begin and are set to
    // their end values.
    AdvanceTo(std::numeric_limits<double>::infinity());
}

bool TweenHandle::IsPlaying() const {
    const auto playing = tween.lock();
    return playing && playing->IsPlaying();
}

void TweenHandle::Kill() const {
    if (const auto playing = tween.lock()) playing->Kill();
}

void TweenHandle::Complete() const {
    if (const auto playing = tween.lock()) playing->Complete();
}

}  // namespace dogear
