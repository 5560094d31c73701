/*
 * Reads which measurements to run from the command line, then runs them one after another and
 * prints a table. They run in the order of the list below, whatever order they were named in.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "bench/measurements.h"
#include "bench/report.h"
#include "host/display/video.h"

// The try spans the whole body, so a measurement that throws ends the run with its message and a
// failing exit code.
int main(int argc, char** argv) try {
    using namespace dogear;

    const std::vector<std::pair<std::string, void (*)(const Effort&)>> measurements{
        {"start", MeasureStart},   {"chapter", MeasureChapter},     {"trips", MeasureTrips}, {"rest", MeasureRest},
        {"typing", MeasureTyping}, {"scrolling", MeasureScrolling}, {"tap", MeasureTap},     {"save", MeasureSave}};
    std::vector<std::string> chosen;
    bool isSmokeRun = false;

    CLI::App commandLine("Measures Dogear in its window, for some minutes, and holds it against its targets.",
                         "dogear-bench");
    commandLine.add_option("measurements", chosen, "Only these (default: all)")->check(CLI::IsMember(measurements));
    commandLine.add_flag("--smoke", isSmokeRun, "Only show that everything can be measured; the figures mean nothing");
    commandLine.footer("Run it as: xvfb-run -s '-screen 0 1280x1200x24' build/dogear-bench");
    // Returns from main on a bad argument or a request for help, before a connection to the
    // display is opened.
    CLI11_PARSE(commandLine, argc, argv);

    // An X server starts afresh whenever its last client leaves, and the next one would wait for that.
    const Video connection;
    PrintTableHead();
    for (const auto& [name, measure] : measurements) {
        // No names mean all of them, and a name given twice still runs once.
        if (chosen.empty() || std::ranges::count(chosen, name) > 0) measure(isSmokeRun ? Effort::Token() : Effort());
    }
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
}
