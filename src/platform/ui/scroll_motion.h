#pragma once

#include <optional>

namespace dogear {

/// How a scroll position follows a finger, glides and springs back. The position is 0 at the start of the content.
class ScrollMotion {
public:
    void SetRange(float viewportLength, float contentLength);

    [[nodiscard]] float Position() const { return position; }
    /// Also stops.
    void JumpTo(float value);
    /// Beyond the ends it follows less and less.
    void DragBy(float distance);
    void Fling(float speed);
    /// Eases that much further than where it is heading, but not beyond the ends.
    void EaseBy(float distance);
    /// Stays where it is, even beyond an end, until it is moved or its range changes.
    void Stop();

    void Advance(float seconds);
    [[nodiscard]] bool IsMoving() const;
    [[nodiscard]] bool IsGlidingFast() const;

private:
    [[nodiscard]] float Clamped(float value) const;
    void Glide(float seconds);
    void SpringTo(float goal, float frequency, float seconds);

    float viewport = 1;
    float end = 0;
    float position = 0;
    float velocity = 0;
    std::optional<float> target;
    bool isStopped = false;
};

}  // namespace dogear
