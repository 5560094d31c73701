/*
 * Finds the folder of the bundled files from the place of the running program, and ties each
 * command line option to a field of `Options`. A field whose option isn't given keeps its default.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

namespace dogear {

std::filesystem::path BundleFolder() {
    // Throws if the link can't be read. For /usr/bin/dogear, `program` is /usr/bin and `installed`
    // is /usr/share/dogear.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    std::filesystem::path installed = program.parent_path() / "share/dogear";
    // By its assets, as a share/dogear that holds only a saved game (by default ~/.local/share/dogear) is none.
    std::error_code unreadable;
    // With an error code, a folder that is missing or can't be examined counts as absent and
    // doesn't throw.
    return std::filesystem::is_directory(installed / "assets", unreadable) ? installed : program;
}

// The options hold `this` and run at the parse, so this object must stay in place until then.
void Options::AddTo(CLI::App& commandLine) {
    using Pair = std::pair<int, int>;
    // Static, since `setPlatform` uses it after this function has returned. The membership check
    // below refuses other names before `at` could throw on them.
    static const std::map<std::string, PlatformIdentity> platforms{{"android", PlatformIdentity::Android},
                                                                   {"iphone", PlatformIdentity::IPhone},
                                                                   {"desktop", PlatformIdentity::Desktop}};
    const auto setPlatform = [this](const std::string& name) { platform = platforms.at(name); };
    const auto setSize = [this](const Pair& pixels) { size = PixelSize{pixels.first, pixels.second}; };
    const auto setInsets = [this](const Pair& pixels) { std::tie(topInset, bottomInset) = pixels; };

    commandLine.add_option("--content", contentFolder, "The stories to play (default: the bundled ones)")
        ->option_text("DIR");
    commandLine.add_option("--data", dataFolder, "Where the saved game is kept")->option_text("DIR");
    commandLine.add_option_function<std::string>("--device", setPlatform, "What to behave as (default: android)")
        ->check(CLI::IsMember(platforms))
        ->option_text("android|iphone|desktop");
    // The range holds for each number: 1080x2400 becomes width 1080 and height 2400, while 50x2400
    // is refused.
    commandLine.add_option_function<Pair>("--size", setSize, "The screen, in pixels")
        ->delimiter('x')
        ->check(CLI::Range(100, 8192))
        ->option_text("WxH");
    commandLine.add_option_function<Pair>("--safe-area", setInsets, "What a notch and a system bar cover, in pixels")
        ->delimiter(',')
        ->check(CLI::Range(0, 1024))
        ->option_text("TOP,BOTTOM");
}

}  // namespace dogear
