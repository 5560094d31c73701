/*
 * Keeps the game clocks and resumes coroutines and tweens as time passes. Awaiting a `Wait` puts
 * its address into `waits`; `Resume` later finds it over and continues its coroutine. In a frame,
 * `BeginFrame` has to move the clocks first, since `ResumeWaits` and `AdvanceTweens` measure
 * against them, and `EndFrame` destroys what was doomed on the way. `DropEndedJobs` frees spawned
 * tasks that are done or stopped.
 */
#include "platform/core/scheduler.h"

#include <algorithm>

#include "platform/core/log.h"

namespace dogear {
namespace {

void LogFailureOf(const Task& task) {
    try {
        task.RethrowFailure();
    } catch (const OperationCanceled&) {
        // An ordinary way for a task to end.
    } catch (const std::exception& failure) {
        Log::Error("Scheduler: Exception in a task that nothing awaits: '{}'", failure.what());
    }
}

}  // namespace

Wait::Wait(Scheduler& scheduler, Until until, CancellationToken token)
    : scheduler(scheduler), until(std::move(until)), token(std::move(token)) {}

Wait::~Wait() {
    // The slot is nulled, not erased, because `Resume` may be walking the list by index. A wait
    // that was already resumed has no handle left and no slot to clear.
    if (waiting) std::ranges::replace(scheduler.waits, this, nullptr);
}

void Wait::await_suspend(std::coroutine_handle<> coroutine) {
    waiting = coroutine;
    scheduler.waits.push_back(this);
}

bool Wait::IsOver() const {
    if (token.IsCancelled()) return true;
    if (until.endOf) return !until.endOf->IsPlaying();
    // A delay leaves `frame` at 0 and a next-frame wait leaves `time` at 0, so one condition is
    // already met and the other decides.
    return scheduler.Frame() >= until.frame && scheduler.Time(until.timeBase) + Scheduler::TimeTolerance >= until.time;
}

void Scheduler::BeginFrame(double elapsedSeconds) {
    ++frame;
    unscaledTime += elapsedSeconds;
    scaledTime += elapsedSeconds * timeScale;
    deltaTime = static_cast<float>(elapsedSeconds * timeScale);
}

void Scheduler::ResumeWaits() {
    Resume(/*onlyTweenWaits=*/false);
}

void Scheduler::AdvanceTweens() {
    // NOLINTNEXTLINE(modernize-loop-convert): a callback may play further tweens, which begin in the next frame.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        RunLoggingFailure("a tween", [this, i] { tweens[i]->AdvanceTo(scaledTime); });
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsPlaying(); });
    Resume(/*onlyTweenWaits=*/true);
}

void Scheduler::EndFrame() {
    // A destructor may doom something more.
    while (!doomed.empty()) std::exchange(doomed, {}).clear();
}

std::optional<double> Scheduler::SecondsUntilWork() const {
    const auto isPlaying = [](const auto& tween) { return tween->IsPlaying(); };
    if (!doomed.empty() || std::ranges::any_of(tweens, isPlaying)) return 0;

    std::optional<double> soonest;
    for (const Wait* wait : waits) {
        if (wait == nullptr) continue;
        const double remaining = wait->until.time - Time(wait->until.timeBase);
        if (remaining <= 0 || wait->IsOver()) return 0;
        const double speed = wait->until.timeBase == TimeBase::Scaled ? timeScale : 1;
        // Turns scaled seconds into real ones: 3 seconds left at a time scale of 0.5 take 6. At a
        // scale of 0 the wait sets no deadline.
        if (speed > 0 && (!soonest || remaining / speed < *soonest)) soonest = remaining / speed;
    }
    return soonest;
}

void Scheduler::Resume(bool onlyTweenWaits) {
    // NOLINTNEXTLINE(modernize-loop-convert): waits begin during this pass, and are left for the next one.
    for (size_t i = 0, count = waits.size(); i < count; ++i) {
        Wait* wait = waits[i];
        if (wait == nullptr || (onlyTweenWaits && !wait->until.endOf) || !wait->IsOver()) continue;
        // Slot and handle are cleared before resuming, since the coroutine that holds this wait
        // may destroy it as it runs on.
        waits[i] = nullptr;
        isResuming = true;
        std::exchange(wait->waiting, nullptr).resume();
        isResuming = false;
        DropEndedJobs();
    }
    std::erase(waits, nullptr);
}

void Scheduler::DropEndedJobs() {
    // The running coroutine could be among the ended jobs, so nothing is destroyed now; `Resume`
    // calls again once it has suspended.
    if (isResuming) return;
    // Taken out first: destroying a coroutine may close a scope, which leads back here.
    std::vector<std::unique_ptr<Job>> ended;
    for (auto& job : jobs) {
        if (job->task.IsDone() || job->lifetime.HasEnded()) ended.push_back(std::move(job));
    }
    std::erase(jobs, nullptr);
    for (const auto& job : ended) LogFailureOf(job->task);
}

}  // namespace dogear
