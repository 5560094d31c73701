#pragma once

#include <memory>
#include <utility>

#include "platform/core/event.h"
#include "platform/core/scheduler.h"

namespace dogear {

/// Refers to a spawned task. Letting go of the handle does not stop the task.
class TaskHandle {
public:
    TaskHandle() = default;
    TaskHandle(Scheduler& scheduler, Lifetime lifetime) : scheduler(&scheduler), lifetime(std::move(lifetime)) {}

    /// The task is never resumed again. A task may stop itself, and then runs on to its next wait.
    void Stop();

private:
    Scheduler* scheduler = nullptr;
    std::optional<Lifetime> lifetime;
};

/// Owns tasks, tweens and subscriptions. When it closes, they and those of its children are dropped unfinished.
///
/// The run has one scope, each scene a child of that, and each element a child of its parent's.
class Scope {
public:
    explicit Scope(Scheduler& scheduler) : scheduler(scheduler) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { Close(); }

    [[nodiscard]] Scope MakeChild() const { return {scheduler, lifetime.MakeChild()}; }
    void Close();

    [[nodiscard]] const Lifetime& GetLifetime() const { return lifetime; }
    [[nodiscard]] double Time(TimeBase timeBase = TimeBase::Scaled) const { return scheduler.Time(timeBase); }
    [[nodiscard]] float DeltaTime() const { return scheduler.DeltaTime(); }

    /// Keeps a task that nothing awaits. Its cancellation is silent; any other failure is logged.
    TaskHandle Spawn(Task task);
    TweenHandle Play(Tween tween);

    /// Always really waits, also for 0 seconds.
    Wait Delay(double seconds, CancellationToken token = {}, TimeBase timeBase = TimeBase::Scaled);
    Wait NextFrame(CancellationToken token = {});
    /// Until the tween is over, however it ends. The token cancels the wait, not the tween.
    Wait EndOf(TweenHandle tween, CancellationToken token = {});

    /// Wraps a callback for something that may outlive this scope: once the scope is closed it does nothing.
    template <class Callback>
    [[nodiscard]] auto Guard(Callback callback) const {
        return [lifetime = lifetime, callback = std::move(callback)](auto&&... args) {
            if (!lifetime.HasEnded()) callback(std::forward<decltype(args)>(args)...);
        };
    }

    /// Subscribes for as long as this scope is open.
    template <class... Args, class Handler>
    void Listen(Event<Args...>& event, Handler handler) {
        subscriptions += event.Subscribe(Guard(std::move(handler)));
    }

    /// Destroys an object at the end of the frame, for one that may be in the middle of a call.
    void DestroyLater(std::shared_ptr<void> object) { scheduler.doomed.push_back(std::move(object)); }

private:
    Scope(Scheduler& scheduler, Lifetime lifetime) : scheduler(scheduler), lifetime(std::move(lifetime)) {}

    Scheduler& scheduler;
    Lifetime lifetime;
    Subscriptions subscriptions;
};

}  // namespace dogear
