#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/cancellation.h"
#include "platform/core/lifetime.h"
#include "platform/core/task.h"
#include "platform/core/tween.h"

namespace dogear {

class Scheduler;

/// Scaled time follows the time scale; unscaled time does not. Both stand still while the game is in the background.
enum class TimeBase { Scaled, Unscaled };

/// What a task awaits to let time pass; made by `Scope`. Throws `OperationCanceled` once its token is cancelled.
class [[nodiscard]] Wait {
public:
    struct Until {
        double time = 0;
        TimeBase timeBase = TimeBase::Scaled;
        std::uint64_t frame = 0;
        std::optional<TweenHandle> endOf = std::nullopt;
    };

    Wait(Scheduler& scheduler, Until until, CancellationToken token);
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;
    ~Wait();

    // NOLINTBEGIN(readability-identifier-naming): the language chooses these names.
    [[nodiscard]] bool await_ready() const { return token.IsCancelled() || (until.endOf && IsOver()); }
    void await_suspend(std::coroutine_handle<> coroutine);
    void await_resume() const {
        if (token.IsCancelled()) throw OperationCanceled();
    }
    // NOLINTEND(readability-identifier-naming)

private:
    friend class Scheduler;

    [[nodiscard]] bool IsOver() const;

    Scheduler& scheduler;
    Until until;
    CancellationToken token;
    std::coroutine_handle<> waiting;
};

/// Keeps game time and advances all that waits on it. The frame loop drives it; game code goes through `Scope`.
class Scheduler {
public:
    /// Moments this close count as the same, so that rounding never costs a frame.
    static constexpr double TimeTolerance = 1e-5;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Seconds from the start of the run to the start of this frame.
    [[nodiscard]] double Time(TimeBase timeBase = TimeBase::Scaled) const {
        return timeBase == TimeBase::Scaled ? scaledTime : unscaledTime;
    }
    /// Scaled seconds since the last frame. After a sleep this is long.
    [[nodiscard]] float DeltaTime() const { return deltaTime; }
    [[nodiscard]] std::uint64_t Frame() const { return frame; }
    void SetTimeScale(float scale) { timeScale = scale; }

    // The steps of a frame, in their order.
    void BeginFrame(double elapsedSeconds);
    void ResumeWaits();
    void AdvanceTweens();
    void EndFrame();

    /// Real seconds until a frame has something to do: 0 while anything animates, none when nothing is pending.
    [[nodiscard]] std::optional<double> SecondsUntilWork() const;

private:
    friend class Scope;
    friend class TaskHandle;
    friend class Wait;

    struct Job {
        Task task;
        Lifetime lifetime;
    };

    void Resume(bool onlyTweenWaits);
    /// Destroys the tasks that are done or whose lifetime has ended, unless one of them may be running.
    void DropEndedJobs();

    double scaledTime = 0;
    double unscaledTime = 0;
    float deltaTime = 0;
    float timeScale = 1;
    std::uint64_t frame = 0;
    bool isResuming = false;

    std::vector<Wait*> waits;  ///< In the order in which they began; null where one has ended.
    std::vector<std::shared_ptr<PlayingTween>> tweens;
    std::vector<std::unique_ptr<Job>> jobs;
    std::vector<std::shared_ptr<void>> doomed;
};

}  // namespace dogear
