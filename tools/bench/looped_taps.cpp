/*
 * Times the tap to the next line with Google Benchmark, on a pilot playing a generated story. The
 * story first runs until its lines have begun, then the benchmark taps a fixed number of times,
 * and the mean goes back through a reporter of its own. The progress before and after proves that
 * each tap counted.
 */
#include "bench/looped_taps.h"

#include <benchmark/benchmark.h>

#include "bench/library.h"
#include "pilot/pilot.h"

namespace dogear {
namespace {

struct MeanTime final : benchmark::BenchmarkReporter {
    bool ReportContext(const Context& /*context*/) override { return true; }
    // The figure comes in the unit of the benchmark, so it is seconds because that one is
    // registered with kSecond.
    void ReportRuns(const std::vector<Run>& runs) override { seconds = runs.front().GetAdjustedRealTime(); }

    double seconds = 0;
};

void TapThroughLines(benchmark::State& state, Pilot* pilot) {
    const Vec2 middle = pilot->ScreenSize() * 0.5f;
    while (state.KeepRunning()) {
        // Settling and putting the finger down stay outside the timing; what is timed is the
        // release.
        state.PauseTiming();
        pilot->Settle();
        pilot->Finger({.phase = TouchPhase::Began, .pixel = middle});
        state.ResumeTiming();
        pilot->Finger({.phase = TouchPhase::Ended, .pixel = middle});
    }
}

}  // namespace

double LoopedTapSeconds(const Effort& effort, int nodes) {
    constexpr double SecondsToFirstLine = 10;
    const Library library({.nodes = nodes});
    Pilot pilot({.game = {.contentFolder = library.Path()}});
    pilot.Wait(SecondsToFirstLine);
    const StoryProgressData& progress = pilot.Services().userDataService.ActiveProgress();
    const int firstLevel = progress.GetLevelNumber();

    MeanTime mean;
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the library keeps what it registers, until cleared.
    benchmark::RegisterBenchmark("tap", TapThroughLines, &pilot)
        ->Iterations(effort.loopedTaps)
        ->Unit(benchmark::kSecond);
    benchmark::RunSpecifiedBenchmarks(&mean, "tap");
    benchmark::ClearRegisteredBenchmarks();
    // A fixed number of iterations is run just once, without trial runs, so the level must have
    // risen by exactly that number. A tap that merely finished the typing would leave it short.
    if (progress.GetLevelNumber() != firstLevel + effort.loopedTaps)
        throw std::runtime_error("A tap led to no next line");
    return mean.seconds;
}

}  // namespace dogear
