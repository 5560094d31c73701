/*
 * Plays random games one after another, each in a child process, and prints a script that replays
 * the first to fail. The child writes each command to the script before the game runs it, and the
 * parent waits, judges the exit status and only then reads the script. A lost game ends the
 * program with a failure.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

#include "host/storage/files.h"
#include "monkey/monkey.h"
#include "platform/core/uid_helper.h"

namespace dogear {
namespace {

namespace fs = std::filesystem;

/// Writes the script as it goes, so that it is complete however the process ends.
int Play(const Options& options, unsigned seed, int moves, const fs::path& scriptFile) try {
    constexpr unsigned SecondsUntilHung = 120;
    Monkey monkey(options, seed);
    std::ofstream script(scriptFile);
    // The quotes round END keep a shell from expanding anything in the commands. The closing END
    // is added where the script is printed.
    script << "dogear-pilot " << monkey.PilotArguments() << " <<'END'" << std::endl;

    long commands = 0;
    const Subscription recording = monkey.OnCommand.Subscribe([&](const std::string& command) {
        script << command << std::endl;
        ++commands;
        // Each command sets the alarm anew. Without another within 120 seconds SIGALRM kills the
        // process, which the parent sees as a failure.
        alarm(SecondsUntilHung);
    });
    monkey.Play(moves);
    std::cout << fmt::format("Seed {}: {} random moves, {} commands in all.", seed, moves, commands) << std::endl;
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
}

/// In a process of its own, so that a crash, a hang or a sanitizer's report can still be followed by its script.
bool Survives(Options options, unsigned seed, int moves) {
    const fs::path folder = fs::temp_directory_path() / ("dogear-monkey-" + UidHelper::Create());
    const fs::path scriptFile = folder / "script";
    options.dataFolder = folder;
    fs::create_directories(folder);

    const pid_t child = fork();
    // The child must exit here, or it would return to main and go on to play the next games
    // itself.
    if (child == 0) std::exit(Play(options, seed, moves, scriptFile));
    int status = 0;
    // A status of 0 means a normal exit with code 0. A failed fork gives -1 and counts as a
    // failure too, though with no script to print.
    const bool hasSurvived = child > 0 && waitpid(child, &status, 0) == child && status == 0;

    if (WIFSIGNALED(status)) std::cerr << strsignal(WTERMSIG(status)) << '\n';
    if (!hasSurvived && fs::exists(scriptFile)) {
        std::cout << "Seed " << seed << " failed. This replays it:\n" << Files::Read(scriptFile) << "END" << std::endl;
    }
    fs::remove_all(folder);
    return hasSurvived;
}

}  // namespace
}  // namespace dogear

int main(int argc, char** argv) {
    dogear::Options options;
    unsigned firstSeed = 1;
    unsigned games = 1;
    int moves = 2000;

    CLI::App commandLine("Plays Dogear at random, and stops at the first thing that is wrong.", "dogear-monkey");
    commandLine.add_option("--content", options.contentFolder, "The stories to play (default: the bundled ones)")
        ->option_text("DIR");
    commandLine.add_option("--seed", firstSeed, "Of the first game")->capture_default_str();
    commandLine.add_option("--games", games, "Each is a new player's, with the next seed")->capture_default_str();
    commandLine.add_option("--moves", moves, "Random moves in each game")->capture_default_str();
    CLI11_PARSE(commandLine, argc, argv);

    for (unsigned game = 0; game < games; ++game) {
        if (!dogear::Survives(options, firstSeed + game, moves)) return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
