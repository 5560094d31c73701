#pragma once

#include <vector>

#include "platform/core/geometry.h"

namespace dogear {

/// How fast a finger has moved over the last moment. One that has come to rest has no speed left.
class VelocityTracker {
public:
    void Add(double time, Vec2 point) {
        // Of the points that one frame brought, only the last belongs to that frame's time.
        std::erase_if(samples,
                      [time](const Sample& old) { return old.time == time || old.time < time - WindowSeconds; });
        samples.push_back({time, point});
    }

    [[nodiscard]] Vec2 Velocity() const {
        if (samples.size() < 2) return {};
        const auto seconds = static_cast<float>(samples.back().time - samples.front().time);
        return (samples.back().point - samples.front().point) * (1 / seconds);
    }

private:
    static constexpr double WindowSeconds = 0.1;

    struct Sample {
        double time = 0;
        Vec2 point{};
    };

    std::vector<Sample> samples;
};

}  // namespace dogear
