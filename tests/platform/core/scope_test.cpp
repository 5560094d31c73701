/*
 * Exercises coroutine tasks, scopes and routines on a simulated Timeline, where time passes only
 * through Run and Frame. The small coroutines at the top write to a trace or throw, so a test can
 * tell from the text how far each one got. What a scope owns, such as tasks, tweens, listeners and
 * guarded callbacks, is expected to end with it.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "platform/core/utils.h"
#include "support/captured_log.h"
#include "support/timeline.h"

namespace dogear {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Task Step(Scope* scope, std::string* trace, CancellationToken token) {
    *trace += "begin ";
    // Cancelling or closing the scope ends the task at this wait, so "end" is missing from the
    // trace.
    co_await scope->Delay(1, token);
    *trace += "end ";
}

Task TwoSteps(Scope* scope, std::string* trace, CancellationToken token) {
    co_await Step(scope, trace, token);
    co_await Step(scope, trace, token);
}

Task Fail(Scope* scope) {
    // Waiting first moves the throw out of Spawn and into a later frame.
    co_await scope->NextFrame();
    throw std::runtime_error("torn page");
}

TEST(Tasks, StartAtOnceAndFollowTheTimeScale) {
    Timeline time;
    std::string trace;
    time.scheduler.SetTimeScale(0.5f);
    time.scope.Spawn(TwoSteps(&time.scope, &trace, {}));
    // At half speed one second of delay takes two real ones. After 1.9 only 0.95 has passed, and
    // the next 0.1 completes it.
    EXPECT_EQ(time.scheduler.SecondsUntilWork(), 2);
    time.Run(1.9);
    EXPECT_EQ(trace, "begin ");
    time.Run(0.1);
    EXPECT_EQ(trace, "begin end begin ");
    time.Frame(2);
    EXPECT_EQ(trace, "begin end begin end ");
    EXPECT_EQ(time.scheduler.SecondsUntilWork(), std::nullopt);
}

TEST(Tasks, CancellationIsSilentAndOtherFailuresAreLogged) {
    Timeline time;
    const CapturedLog log;
    std::string trace;
    CancellationSource source;
    time.scope.Spawn(TwoSteps(&time.scope, &trace, source.Token()));
    time.scope.Spawn(Fail(&time.scope));
    source.Cancel();
    time.Run(3);
    EXPECT_EQ(trace, "begin ");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("torn page")));
}

TEST(Scope, ClosingDropsAllThatItsChildrenOwn) {
    Timeline time;
    Scope scene = time.scope.MakeChild();
    Scope view = scene.MakeChild();
    std::string trace;
    Event<> tapped;
    view.Spawn(Step(&view, &trace, {}));
    view.Play(Tween().OnComplete([&] { trace += "tween "; }));
    view.Listen(tapped, [&] { trace += "tap "; });
    const auto late = view.Guard([&] { trace += "late "; });

    // Closes view as well, though only its parent is named. The "begin" was written before this,
    // as Spawn runs a task up to its first wait.
    scene.Close();
    tapped.Raise();
    late();
    time.Run(2);
    EXPECT_EQ(trace, "begin ");
}

TEST(Scope, AnObjectDestroyedLaterLastsUntilTheFrameEnds) {
    Timeline time;
    auto state = std::make_shared<int>();
    const std::weak_ptr<int> watched = state;
    // The move leaves the scope as sole owner, so the weak pointer shows exactly when it lets go.
    time.scope.DestroyLater(std::move(state));
    EXPECT_FALSE(watched.expired());
    time.Frame();
    EXPECT_TRUE(watched.expired());
}

TEST(Routines, ATimerMayStopItselfAndAnotherThatIsDueInTheSameFrame) {
    Timeline time;
    RoutineHost host(time.scope);
    int calls = 0;
    TaskHandle second;
    TaskHandle first = Utils::StartTimer(host, 1, [&] {
        first.Stop();
        second.Stop();
        ++calls;
    });
    second = Utils::StartTimer(host, 1, [&] { ++calls; });
    // Both timers are due within this one frame, so the second has to be skipped although its time
    // has come.
    time.Frame(5);
    EXPECT_EQ(calls, 1);
}

TEST(Routines, AFrameTimerCountsFramesOnceItIsStarted) {
    Timeline time;
    RoutineHost host(time.scope);
    std::string trace;
    const Routine two = Utils::CreateFrameTimer(host, 2, [&] { trace += "two "; });
    // A routine that is created but not started must not count these frames.
    time.Run(1);
    host.StartRoutine(two);
    Utils::StartFrameTimer(host, 0, [&] { trace += "none "; });
    time.Frame();
    EXPECT_EQ(trace, "none ");
    time.Frame();
    EXPECT_EQ(trace, "none two ");
}

TEST(Routines, AProgressTimerFillsHoldsAndCompletes) {
    Timeline time;
    RoutineHost host(time.scope);
    std::vector<float> reports;
    bool isComplete = false;
    host.StartRoutine(Utils::Timer(
        host, 2, 0.6f, [&](float progress) { reports.push_back(progress); }, [&] { isComplete = true; }));
    // Each frame fills a quarter of the 2 seconds. The five end at 2.5, within the hold of 0.6,
    // during which the full value isn't reported again; the last 0.1 reaches 2.6.
    for (int i = 0; i < 5; ++i) time.Frame(0.5);
    EXPECT_THAT(reports, ElementsAre(0, 0.25, 0.5, 0.75, 1));
    EXPECT_FALSE(isComplete);
    time.Frame(0.1);
    EXPECT_TRUE(isComplete);
}

}  // namespace
}  // namespace dogear
