/*
 * Timers written as coroutines on a host's scope. The `Create` functions and `Timer` only bind the
 * arguments; the coroutine begins when `StartRoutine` calls the routine, and ends early if the
 * scope closes. The routine holds a plain pointer to that scope, so it must not be started after
 * the host is gone.
 */
#include "platform/core/utils.h"

namespace dogear::Utils {
namespace {

Task AfterFrames(Scope* scope, int numberOfFrames, Callback callback) {
    // With 0 frames nothing is awaited, and the callback runs while the routine is being started.
    for (int i = 0; i < numberOfFrames; ++i) co_await scope->NextFrame();
    if (callback) callback();
}

Task AfterSeconds(Scope* scope, double time, Callback callback) {
    co_await scope->Delay(time);
    if (callback) callback();
}

Task ReportProgress(Scope* scope, float time, ProgressCallback progress) {
    const double start = scope->Time();
    // Progress follows the clock, not a count of frames, so a long frame skips ahead. The loop
    // ends without reporting 1, and a `time` of 0 reports nothing and never reaches the division.
    while (scope->Time() - start + Scheduler::TimeTolerance < time) {
        if (progress) progress(static_cast<float>((scope->Time() - start) / time));
        co_await scope->NextFrame();
    }
}

Task ReportProgressAndComplete(Scope* scope, float time, float postDelay, ProgressCallback progress,
                               Callback completion) {
    co_await ReportProgress(scope, time, progress);
    if (progress) progress(1);
    // A delay of 0 would still wait, so it is skipped to complete in the same frame as the report
    // of 1.
    if (postDelay > 0) co_await scope->Delay(postDelay);
    if (completion) completion();
}

}  // namespace

Routine CreateFrameTimer(RoutineHost& host, int numberOfFrames, Callback callback) {
    return std::bind_front(AfterFrames, &host.GetScope(), numberOfFrames, std::move(callback));
}

TaskHandle StartFrameTimer(RoutineHost& host, int numberOfFrames, Callback callback) {
    return host.StartRoutine(CreateFrameTimer(host, numberOfFrames, std::move(callback)));
}

Routine CreateTimer(RoutineHost& host, double time, Callback callback) {
    return std::bind_front(AfterSeconds, &host.GetScope(), time, std::move(callback));
}

TaskHandle StartTimer(RoutineHost& host, double time, Callback callback) {
    return host.StartRoutine(CreateTimer(host, time, std::move(callback)));
}

// Starting the timer runs it up to its delay, and the clock moves only in `BeginFrame`, so both
// compute the same moment: started at 10 for 5 seconds, 15.
DueTimer::DueTimer(RoutineHost& host, double time, Callback callback)
    : handle(StartTimer(host, time, std::move(callback))), dueTime(host.GetScope().Time() + time) {}

void DueTimer::Stop() {
    handle.Stop();
    dueTime.reset();
}

Routine Timer(RoutineHost& host, float time, ProgressCallback progress) {
    return std::bind_front(ReportProgress, &host.GetScope(), time, std::move(progress));
}

Routine Timer(RoutineHost& host, float time, float postDelay, ProgressCallback progress, Callback completion) {
    return std::bind_front(ReportProgressAndComplete, &host.GetScope(), time, postDelay, std::move(progress),
                           std::move(completion));
}

}  // namespace dogear::Utils
