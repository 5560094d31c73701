/*
 * Starts one game from the command line's options, then answers each line of standard input with
 * one line of JSON until the input ends or no game is left running. A failed start is answered in
 * JSON too, while exceptions from elsewhere end up on the error stream.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "pilot/commands.h"
#include "pilot/pilot.h"

int main(int argc, char** argv) try {
    using namespace dogear;

    PilotOptions options;
    const auto setNow = [&options](const std::string& text) {
        const std::optional<DateTime> now = DateTime::FromIsoText(text);
        if (!now) throw CLI::ValidationError("--now", "must look like 2030-01-31T12:00:00Z");
        options.now = *now;
    };

    CLI::App commandLine("Plays Dogear without a window, by commands on standard input.", "dogear-pilot");
    options.game.AddTo(commandLine);
    commandLine.add_option_function<std::string>("--now", setNow, "The device's clock at the start")
        ->option_text("2030-01-31T12:00:00Z");
    commandLine.add_option("--time-server", options.timeServer, "Without it no server is asked")
        ->option_text("HOST:PORT");
    commandLine.footer("Without --data, the saved game is a temporary one. The commands are in docs/pilot.md.");
    CLI11_PARSE(commandLine, argc, argv);

    std::vector<nlohmann::json> failedStart;
    // A pilot can't be copied or moved, so it is built in place: the inner `try` covers its start
    // alone, yet it lives on for the loop.
    std::optional<Pilot> pilot;
    try {
        pilot.emplace(options, &failedStart);
    } catch (const std::exception& failure) {
        std::cout << AnswerFailedStart(failure.what(), failedStart) << std::endl;
        return EXIT_FAILURE;
    }
    for (std::string line; std::getline(std::cin, line);) {
        // `endl` flushes, so a program at the other end of a pipe isn't left waiting for its
        // answer.
        std::cout << AnswerCommand(*pilot, line) << std::endl;
        if (!pilot->IsRunning()) return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
}
