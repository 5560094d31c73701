#include <CLI/CLI.hpp>

#include <future>
#include <iostream>
#include <optional>

#include "app/application.h"
#include "content/words.h"
#include "host/console_log.h"
#include "host/display/window.h"
#include "host/system_clock.h"

namespace dogear {
namespace {

int Check(const Options& options) {
    const ContentCheck check = CheckContent(options.contentFolder);
    if (check.mistakes.empty()) {
        std::cout << check.Summary() << '\n';
        return EXIT_SUCCESS;
    }
    for (const std::string& mistake : check.mistakes) std::cout << mistake << '\n';
    return EXIT_FAILURE;
}

/// A window takes tens of milliseconds to open, mostly waiting for the display: time enough to read a large
/// catalogue beside it. A small one is read at once, since a second thread slows the window's opening by more than
/// reading it takes. Reading touches nothing but the content's files, and what it throws reaches the caller through
/// get().
std::future<Content> ReadContent(const std::filesystem::path& folder) {
    constexpr std::uintmax_t LargeCatalogue = 64 * std::uintmax_t{1024};
    std::error_code unknownSize;
    const std::uintmax_t size = std::filesystem::file_size(folder / "catalogue.yaml", unknownSize);
    const bool isLarge = !unknownSize && size >= LargeCatalogue;
    return std::async(isLarge ? std::launch::async : std::launch::deferred, LoadContent, folder);
}

int Play(const Options& options) {
    const Subscription console = PrintLogToConsole();
    std::future<Content> content = ReadContent(options.contentFolder);
    Window window({.title = Words::GameName,
                   .size = options.size,
                   .topInset = options.topInset,
                   .bottomInset = options.bottomInset,
                   .iconFile = options.assetsFolder / "launch/icon_logo_large.png"});
    const Desktop desktop = Desktop::Real();
    std::optional<Installation> installation;
    try {
        installation.emplace(
            options, [&content] { return content.get(); }, desktop);
    } catch (const std::exception&) {
        return EXIT_FAILURE;  // Already on standard error, through the log, and in a message box.
    }
    const SystemClock clock;
    Application application(*installation, clock, window, window, desktop);
    application.Start();
    window.Run(application.GetRuntime());
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace dogear

int main(int argc, char** argv) try {
    dogear::Options options;
    bool onlyChecks = false;

    CLI::App commandLine("Dogear: stories that you steer.", "dogear");
    options.AddTo(commandLine);
    commandLine.add_flag("--check", onlyChecks, "Print every mistake in the stories, and open no window");
    commandLine.footer("Without --data, the saved game is in $XDG_DATA_HOME/dogear, or else ~/.local/share/dogear.");
    CLI11_PARSE(commandLine, argc, argv);

    return onlyChecks ? dogear::Check(options) : dogear::Play(options);
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
}
