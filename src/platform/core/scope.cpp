/*
 * Hands tasks and tweens to the scheduler together with a lifetime, whose end makes the scheduler
 * drop them, and builds the waits that tasks await.
 */
#include "platform/core/scope.h"

namespace dogear {

void TaskHandle::Stop() {
    if (!lifetime || lifetime->HasEnded()) return;
    lifetime->End();
    scheduler->DropEndedJobs();
}

void Scope::Close() {
    // The lifetime ends first: guarded callbacks then do nothing, and `DropEndedJobs` recognises
    // the tasks to drop by it.
    lifetime.End();
    subscriptions.Reset();
    scheduler.DropEndedJobs();
}

TaskHandle Scope::Spawn(Task task) {
    const Lifetime taskLifetime = lifetime.MakeChild();
    scheduler.jobs.push_back(std::make_unique<Scheduler::Job>(Scheduler::Job{std::move(task), taskLifetime}));
    // The task has already run to its first wait. One that is done by now is dropped here, unless
    // a coroutine is being resumed.
    scheduler.DropEndedJobs();
    return {scheduler, taskLifetime};
}

TweenHandle Scope::Play(Tween tween) {
    scheduler.tweens.push_back(std::make_shared<PlayingTween>(std::move(tween), lifetime, Time()));
    return TweenHandle(scheduler.tweens.back());
}

Wait Scope::Delay(double seconds, CancellationToken token, TimeBase timeBase) {
    return {scheduler, {.time = Time(timeBase) + seconds, .timeBase = timeBase}, std::move(token)};
}

Wait Scope::NextFrame(CancellationToken token) {
    return {scheduler, {.frame = scheduler.Frame() + 1}, std::move(token)};
}

Wait Scope::EndOf(TweenHandle tween, CancellationToken token) {
    return {scheduler, {.endOf = std::move(tween)}, std::move(token)};
}

}  // namespace dogear
