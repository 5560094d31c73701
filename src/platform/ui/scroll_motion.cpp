#include "platform/ui/scroll_motion.h"

#include <algorithm>
#include <cmath>

namespace dogear {
namespace {

// Speeds are in canvas units a second, the frequencies of springs in radians a second.
constexpr float MaxSpeed = 14'000;
constexpr float MinFlingSpeed = 150;
constexpr float FastSpeed = 300;
constexpr float RestSpeed = 15;
constexpr float RestDistance = 0.5f;
/// A glide covers as much ground as its first speed would in this time.
constexpr float GlideSeconds = 0.42f;
constexpr float ReturnFrequency = 13;
constexpr float EaseFrequency = 28;
/// How much of a pull the content follows just beyond an end.
constexpr float Give = 0.55f;

/// However long the pull, the stretch stays below `limit`.
float StretchFor(float pull, float limit) {
    return pull * Give * limit / (limit + std::abs(pull) * Give);
}

float PullFor(float stretch, float limit) {
    return stretch * limit / (Give * std::max(limit - std::abs(stretch), 1.0f));
}

}  // namespace

void ScrollMotion::SetRange(float viewportLength, float contentLength) {
    const float newEnd = std::max(contentLength - viewportLength, 0.0f);
    if (newEnd != end) isStopped = false;
    viewport = std::max(viewportLength, 1.0f);
    end = newEnd;
}

void ScrollMotion::JumpTo(float value) {
    Stop();
    position = value;
    isStopped = false;
}

void ScrollMotion::DragBy(float distance) {
    const float finger = Clamped(position) + PullFor(position - Clamped(position), viewport) + distance;
    JumpTo(Clamped(finger) + StretchFor(finger - Clamped(finger), viewport));
}

void ScrollMotion::Fling(float speed) {
    JumpTo(position);
    const bool leadsFurtherOut = (position - Clamped(position)) * speed > 0;
    if (!leadsFurtherOut && std::abs(speed) >= MinFlingSpeed) velocity = std::clamp(speed, -MaxSpeed, MaxSpeed);
}

void ScrollMotion::EaseBy(float distance) {
    target = Clamped(target.value_or(position) + distance);
}

void ScrollMotion::Stop() {
    velocity = 0;
    target.reset();
    isStopped = true;
}

void ScrollMotion::Advance(float seconds) {
    // In short steps, so that a slow frame does not carry a glide far past the end.
    constexpr float LongestStep = 1.0f / 120;
    for (; seconds > 0 && IsMoving(); seconds -= LongestStep) {
        const float step = std::min(seconds, LongestStep);
        if (target) {
            SpringTo(Clamped(*target), EaseFrequency, step);
        } else if (position != Clamped(position)) {
            SpringTo(Clamped(position), ReturnFrequency, step);
        } else {
            Glide(step);
        }
    }
}

bool ScrollMotion::IsMoving() const {
    return target || velocity != 0 || (!isStopped && position != Clamped(position));
}

bool ScrollMotion::IsGlidingFast() const {
    return !target && position == Clamped(position) && std::abs(velocity) > FastSpeed;
}

float ScrollMotion::Clamped(float value) const {
    return std::clamp(value, 0.0f, end);
}

void ScrollMotion::Glide(float seconds) {
    const float decay = std::exp(-seconds / GlideSeconds);
    position += velocity * GlideSeconds * (1 - decay);
    velocity *= decay;
    if (std::abs(velocity) < RestSpeed) velocity = 0;
}

void ScrollMotion::SpringTo(float goal, float frequency, float seconds) {
    // The exact course of a critically damped spring: the quickest return that does not swing.
    const float offset = position - goal;
    const float drift = velocity + frequency * offset;
    const float decay = std::exp(-frequency * seconds);
    position = goal + (offset + drift * seconds) * decay;
    velocity = (velocity - frequency * drift * seconds) * decay;
    if (std::abs(position - goal) < RestDistance && std::abs(velocity) < RestSpeed) JumpTo(goal);
}

}  // namespace dogear
