/*
 * Starts a program with the first-frame probe preloaded and times it until the probe's line
 * arrives through a pipe. The probe then stops the process, which keeps its memory figures
 * readable until it is killed and reaped here. The line names the renderer and the size, and a
 * launch of the game passes these on to the bare window, so that both are compared on equal terms.
 */
#include "bench/launch.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <sstream>
#include <vector>

#include "host/file_descriptor.h"
#include "host/system_clock.h"
#include "support/temp_folder.h"

namespace dogear {
namespace {

/// With the probe preloaded, and its standard output going to `output`, which is closed here.
pid_t Spawn(std::vector<std::string> command, const FileDescriptor output) {
    // The pointers lead into this function's own copy of the words, which must stay unchanged
    // until the process has been spawned.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output.Get(), STDOUT_FILENO);
    // The child gets this process's environment, so the variable is set just around the spawn and
    // later children don't inherit it.
    setenv("LD_PRELOAD", DOGEAR_FIRST_FRAME_PROBE, 1);
    pid_t process = 0;
    const int error = posix_spawn(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
    unsetenv("LD_PRELOAD");
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::system_error(error, std::generic_category(), "Can't start " + command[0]);
    return process;
}

Launch TimeLaunch(const std::vector<std::string>& command) {
    std::array<int, 2> ends{};
    // Both ends close in the child as its program starts; what it keeps is the copy made as its
    // standard output.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    const FileDescriptor input(ends[0]);

    const SystemClock clock;
    const double start = clock.SteadySeconds();
    // The writing end is closed here once Spawn returns. If the child dies without a frame, the
    // read below then ends with nothing instead of waiting for ever.
    const pid_t process = Spawn(command, FileDescriptor(ends[1]));
    std::array<char, 100> line{};
    const bool hasAnswered = read(input.Get(), line.data(), line.size() - 1) > 0;
    // The peak has to be read before the kill, while the process still has its memory.
    Launch launch{.seconds = clock.SteadySeconds() - start, .peakBytes = PeakBytes(std::to_string(process))};

    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
    if (!hasAnswered) throw std::runtime_error(command[0] + " showed no frame");
    std::istringstream(line.data()) >> launch.renderer >> launch.width >> launch.height;
    return launch;
}

}  // namespace

Launch LaunchGame(const std::filesystem::path& contentFolder) {
    // A new data folder for each launch, so that no saved game carries over from one to the next.
    // It outlives the process, which has ended when TimeLaunch returns.
    const TempFolder data;
    return TimeLaunch({DOGEAR_GAME, "--content", contentFolder, "--data", data.Path()});
}

Launch LaunchBareWindow(const Launch& game) {
    return TimeLaunch({DOGEAR_BARE_WINDOW, game.renderer, game.width, game.height});
}

double PeakBytes(const std::string& process) {
    std::ifstream status("/proc/" + process + "/status");
    // Skips word by word to the label; the number after it is in kilobytes, so 20480 gives
    // 20,971,520 bytes. Without the label the result is 0.
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes * 1024;
}

}  // namespace dogear
