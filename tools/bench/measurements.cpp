#include "bench/measurements.h"

#include <fmt/core.h>
#include <malloc.h>

#include <ctime>

#include "bench/launch.h"
#include "bench/looped_taps.h"
#include "bench/report.h"
#include "bench/timed_game.h"
#include "services/scenes/scene_names.h"

namespace dogear {
namespace {

/// By then a line has been typed, or a screen has come in.
constexpr double SettleSeconds = 3;
/// A player who has tapped that often in one place is stuck.
constexpr int MostAttempts = 200;

void Settle(TimedGame& game, double seconds = SettleSeconds) {
    game.Skip(seconds);
    game.TakeFrames();
}

StoryProgressData& Progress(TimedGame& game) {
    return *game.Saved().GetCurrentStory();
}

/// It opens on the story's own page.
void LeaveToLobby(TimedGame& game) {
    Settle(game);
    // The top bar closes by itself, and may do so at any moment.
    for (int attempt = 0; game.SceneName() != SceneNames::LobbyScene; ++attempt) {
        if (attempt == MostAttempts) throw std::runtime_error("Can't leave the story");
        game.TapFirstOf({"backButton", "appearingButton"});
        game.Skip(0.2);
    }
    Settle(game);
}

void LeaveToGallery(TimedGame& game) {
    LeaveToLobby(game);
    game.Tap("closeButton");
    Settle(game);
}

/// Of the frames that were drawn.
template <class Figure>
std::vector<double> Each(const std::vector<FrameTime>& frames, Figure figure) {
    std::vector<double> figures;
    for (const FrameTime& frame : frames) {
        if (frame.submitSeconds > 0) figures.push_back(std::invoke(figure, frame));
    }
    return figures;
}

void PrintOwnWork(std::string_view activity, const std::vector<FrameTime>& frames) {
    const std::vector<double> work = Each(frames, &FrameTime::OwnSeconds);
    const double nearlyWorst = Percentile(work, 0.99);
    Print({fmt::format("our own work in a frame, {}", activity),
           fmt::format("{} (median {})", Milliseconds(nearlyWorst), Milliseconds(Percentile(work, 0.5))),
           "99th percentile under 1 ms", nearlyWorst < 1e-3});
}

void PrintRest(TimedGame& game, const Effort& effort, std::string_view place, int framesPerSecond) {
    const std::clock_t start = std::clock();
    game.Wait(effort.restSeconds);
    const double load = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / effort.restSeconds;
    const auto drawn = static_cast<double>(Each(game.TakeFrames(), &FrameTime::seconds).size());
    Print({fmt::format("at rest {}", place),
           fmt::format("{} frames in {} s, {:.2f}% of a core", drawn, effort.restSeconds, 100 * load),
           fmt::format("{} a second; under 1%", framesPerSecond),
           drawn <= framesPerSecond * effort.restSeconds && load < 0.01});
}

double HeapBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// The median of our own work in the frame that takes the tap, saves, reports, and sets up the next line.
double TapSeconds(const Effort& effort, int nodes) {
    const Library library({.nodes = nodes});
    TimedGame game(library);
    std::vector<double> taps;
    for (int tap = 0; tap < effort.taps; ++tap) {
        Settle(game);
        const std::string line = Progress(game).GetNodeId();
        game.TouchAt(game.ScreenSize() * 0.5f);
        // A tap that comes too soon only finishes the typing.
        if (Progress(game).GetNodeId() != line) taps.push_back(game.TakeFrames().back().OwnSeconds());
    }
    return Percentile(taps, 0.5);
}

void PrintTaps(const std::string& what, const Effort& effort, double (*measure)(const Effort&, int nodes)) {
    constexpr double Target = 0.25e-3;
    const double small = measure(effort, 100);
    Print({what + ", 100 nodes", Milliseconds(small), "under 0.25 ms", small < Target});
    const double large = measure(effort, 10'000);
    Print({"the same in a scene of 10,000 nodes", fmt::format("{}, {:.2f} x", Milliseconds(large), large / small),
           "under 0.25 ms; at most 1.2 x", large < Target && large <= 1.2 * small});
}

/// Taps on through the chapter, a quarter of a second of game time apart, until it has been read or `taps` are
/// spent. Each tap goes to the control that takes the story on: the next line, an answer, a button of a prompt.
/// Gives the number of taps that did, rather than only finish the typing.
int ReadChapter(TimedGame& game, int taps, void (TimedGame::*wait)(double)) {
    constexpr double SecondsBetweenTaps = 0.25;
    const StoryProgressData& progress = Progress(game);
    const std::string chapter = progress.GetChapterId();
    std::map<std::string, int> tapsAtNode;
    int steps = 0;
    for (int tap = 0; tap < taps; ++tap) {
        (game.*wait)(SecondsBetweenTaps);
        if (progress.GetChapterId() != chapter || progress.GetCurrentChapterRead()) break;
        const std::string node = progress.GetNodeId();
        if (++tapsAtNode[node] > MostAttempts) throw std::runtime_error("The reader is stuck at " + node);
        game.TapFirstOf({"confirmButton", "ChooseButton", "applyButton", "acceptButton", "exitButton",
                         "notPremiumButton", "continueButton"});
        if (progress.GetNodeId() != node) ++steps;
    }
    return steps;
}

struct SaveCost {
    double bytes = 0;
    double writerSeconds = 0;  ///< For each step.
};

/// The first chapter is read in haste, and the next, which is free, follows on. The player looks in at the gallery,
/// which has a record made for every story that it lists, and goes back to take the steps in the second chapter.
SaveCost SaveCostAfterFirstChapter(const Effort& effort, int listedStories) {
    const Library library(Library::Listing{.listedStories = listedStories});
    TimedGame game(library);
    ReadChapter(game, effort.chapterTaps, &TimedGame::Skip);
    LeaveToGallery(game);
    game.Tap("playNormalButton");
    game.SkipToScene(SceneNames::GameScene);
    Settle(game);

    const double writerBefore = game.WriterSeconds();
    const int steps = ReadChapter(game, effort.savedSteps, &TimedGame::Skip);
    // Until the writer has done with the last step.
    Settle(game);
    return {.bytes = static_cast<double>(game.SavedBytes()),
            .writerSeconds = (game.WriterSeconds() - writerBefore) / std::max(steps, 1)};
}

}  // namespace

void MeasureStart(const Effort& effort) {
    const Library bundled;
    const Library large({.stories = 50, .chapters = 10, .nodes = 1000});
    std::vector<double> games;
    std::vector<double> largeGames;
    std::vector<double> bareWindows;
    Launch launch;
    // In turns, so that whatever else the machine does weighs on all three alike.
    for (int round = 0; round < effort.launches; ++round) {
        launch = LaunchGame(bundled.Path());
        games.push_back(launch.seconds);
        bareWindows.push_back(LaunchBareWindow(launch).seconds);
        largeGames.push_back(LaunchGame(large.Path()).seconds);
    }

    const auto printRatio = [](const char* what, double seconds, const char* other, double otherSeconds, double most) {
        Print({what, fmt::format("{}, {:.2f} x {}", Milliseconds(seconds), seconds / otherSeconds, other),
               fmt::format("at most {} x {}", most, other), seconds <= most * otherSeconds});
    };
    const double bare = Percentile(bareWindows, 0.5);
    const double game = Percentile(games, 0.5);
    Print({fmt::format("bare window, {}x{}, {} renderer", launch.width, launch.height, launch.renderer),
           Milliseconds(bare)});
    printRatio("start to first frame", game, "bare", bare, 1.5);
    printRatio("the same with 50 stories of 10,000 nodes", Percentile(largeGames, 0.5), "bundled", game, 1.2);
}

void MeasureChapter(const Effort& effort) {
    const Library library;
    const double bare = LaunchBareWindow(LaunchGame(library.Path())).peakBytes;

    TimedGame game(library);
    ReadChapter(game, effort.chapterTaps, &TimedGame::Wait);

    const std::vector<FrameTime> frames = game.TakeFrames();
    // The chapter's end opens the next chapter's card, whose pictures are decoded as the loop stops. Read then, the
    // peak would catch them part-way, as far as the machine's load had let them get.
    Settle(game);
    const double peak = PeakBytes();
    Print({"peak memory through a chapter", fmt::format("{}, bare + {}", Megabytes(peak), Megabytes(peak - bare)),
           "at most bare + 80 MB", peak - bare <= 80e6});

    const double longest = std::ranges::max(frames, {}, &FrameTime::seconds).seconds;
    const double median = Percentile(Each(frames, &FrameTime::seconds), 0.5);
    Print({"longest frame in a chapter", fmt::format("{} (median {})", Milliseconds(longest), Milliseconds(median)),
           "under 16 ms", longest < 16e-3});
}

void MeasureTrips(const Effort& effort) {
    /// What buffers hold differs by about this much from one moment to the next.
    constexpr double Slack = 0.1e6;
    const Library library;
    TimedGame game(library);
    const auto heapAfterTrips = [&](int trips) {
        for (int trip = 0; trip < trips; ++trip) {
            game.Tap("playButtonNormal");
            game.SkipToScene(SceneNames::GameScene);
            LeaveToLobby(game);
        }
        Settle(game, 2 * SettleSeconds);
        return HeapBytes();
    };

    LeaveToLobby(game);
    const double before = heapAfterTrips(effort.trips / 10);
    const double growth = heapAfterTrips(effort.trips) - before;
    Print({fmt::format("heap's growth over {} trips to a story and back", effort.trips),
           fmt::format("{}, from {}", Megabytes(growth), Megabytes(before)), "none (under 0.1 MB)", growth < Slack});
}

void MeasureRest(const Effort& effort) {
    /// The hint to tap has come by then.
    constexpr double IdleSeconds = 15;
    const Library library;
    TimedGame game(library);
    Settle(game, IdleSeconds);
    PrintRest(game, effort, "on a line", 0);

    LeaveToGallery(game);
    PrintRest(game, effort, "in the lobby", 0);

    game.Saved().GetWalledData().SetKeys(0);
    Settle(game);
    PrintRest(game, effort, "in the lobby, with a countdown", 1);
}

void MeasureTyping(const Effort& effort) {
    const Library library(Library::Shape{});
    TimedGame game(library);
    Settle(game);
    for (int line = 0; line < effort.lines; ++line) {
        game.Tap("continueButton");
        game.Wait(effort.lineSeconds);
    }
    PrintOwnWork("typing", game.TakeFrames());
}

void MeasureScrolling(const Effort& effort) {
    constexpr int FramesInFling = 12;
    constexpr double GlideSeconds = 0.8;
    const Library library({.stories = 200});
    TimedGame game(library);
    LeaveToGallery(game);

    const auto along = [&game](float share) { return game.ScreenSize() * Vec2{0.5f, 0.8f - 0.6f * share}; };
    for (int fling = 0; fling < effort.flings; ++fling) {
        game.Finger(TouchPhase::Began, along(0));
        for (int frame = 1; frame <= FramesInFling; ++frame) {
            game.Finger(TouchPhase::Moved, along(static_cast<float>(frame) / FramesInFling));
        }
        game.Finger(TouchPhase::Ended, along(1));
        game.Wait(GlideSeconds);
    }
    PrintOwnWork("scrolling 200 stories", game.TakeFrames());
}

void MeasureTap(const Effort& effort) {
    PrintTaps("a tap to the next line, in a tight loop", effort, LoopedTapSeconds);
    PrintTaps("a tap's whole frame, after a sleep", effort, TapSeconds);
}

void MeasureSave(const Effort& effort) {
    const auto figures = [](const SaveCost& cost) {
        return fmt::format("{:.1f} KB; {} a step", cost.bytes / 1e3, Milliseconds(cost.writerSeconds));
    };
    const SaveCost few = SaveCostAfterFirstChapter(effort, 10);
    Print({"the saved game after a chapter, and its writer's thread", figures(few)});
    const SaveCost many = SaveCostAfterFirstChapter(effort, 10'000);
    const double bytesRatio = many.bytes / few.bytes;
    const double timeRatio = many.writerSeconds / few.writerSeconds;
    Print({"the same with 10,000 stories listed, not 10",
           fmt::format("{}; {:.2f} and {:.2f} x", figures(many), bytesRatio, timeRatio), "at most 1.2 x",
           bytesRatio <= 1.2 && timeRatio <= 1.2});
}

}  // namespace dogear
