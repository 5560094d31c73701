#pragma once

#include <functional>
#include <optional>

#include "platform/core/routine.h"

/// Timer routines, in seconds of game time. Every callback may be empty.
namespace dogear::Utils {

using Callback = std::function<void()>;
using ProgressCallback = std::function<void(float)>;

/// Lets that many frames pass, then calls back.
[[nodiscard]] Routine CreateFrameTimer(RoutineHost& host, int numberOfFrames, Callback callback);
TaskHandle StartFrameTimer(RoutineHost& host, int numberOfFrames, Callback callback);

/// Waits that long, then calls back. The frame loop may sleep meanwhile.
[[nodiscard]] Routine CreateTimer(RoutineHost& host, double time, Callback callback);
TaskHandle StartTimer(RoutineHost& host, double time, Callback callback);

/// A `StartTimer` that can tell when it calls back. What counts down to it on screen counts to that moment, and so
/// ends on the very frame, and reads as every other countdown of the same wait does.
class DueTimer {
public:
    DueTimer() = default;
    /// Starts at once.
    DueTimer(RoutineHost& host, double time, Callback callback);

    void Stop();
    /// The moment of game time at which it calls back, unless it has been stopped.
    [[nodiscard]] std::optional<double> DueTime() const { return dueTime; }

private:
    TaskHandle handle;
    std::optional<double> dueTime;
};

/// Reports 0 at once and a progress below 1 on every frame of `time`.
[[nodiscard]] Routine Timer(RoutineHost& host, float time, ProgressCallback progress = {});
/// The same, and then reports 1, waits `postDelay` and completes.
[[nodiscard]] Routine Timer(RoutineHost& host, float time, float postDelay, ProgressCallback progress = {},
                            Callback completion = {});

/// The element, unless there is none or it has been destroyed in this frame. To hold one longer, see `WeakElement`.
template <class Object>
[[nodiscard]] Object* NotNull(Object* object) {
    return object != nullptr && !object->HasEnded() ? object : nullptr;
}

}  // namespace dogear::Utils
