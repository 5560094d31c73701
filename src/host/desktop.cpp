#include "host/desktop.h"

#include <SDL_error.h>
#include <SDL_messagebox.h>
#include <SDL_misc.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <optional>
#include <thread>
#include <tuple>
#include <vector>

#include "host/file_descriptor.h"
#include "platform/core/log.h"

namespace dogear {
namespace {

/// Without a shell, and without waiting for it. Does nothing if the program is not installed.
void StartProgram(std::vector<std::string> words) {
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (auto& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, arguments.front(), nullptr, nullptr, arguments.data(), environ) != 0) return;
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

void OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Error("Desktop, OpenUrl: Cannot open '{}': {}", url, SDL_GetError());
}

void ShowNotification(const std::string& title, const std::string& body) {
    StartProgram({"notify-send", "--app-name=Dogear", "--", title, body});
}

/// The process group of the message box that is open, for the stop signals' handler; 0 while there is none.
std::atomic<pid_t> openBox{0};
static_assert(std::atomic<pid_t>::is_always_lock_free, "read in a signal handler");

/// Ends the game as the signal would have without a box, and the box with it. Only what is safe in a handler.
extern "C" void StopWithTheBox(int signal) {
    if (const pid_t box = openBox.load(); box > 0) kill(-box, SIGKILL);
    raise(signal);  // Delivered as the handler returns, to the default action that SA_RESETHAND has put back.
}

/// Shows the box in this process: what SDL could not do, or "" once the player has closed it.
std::string ShowHere(const std::string& title, const std::string& message) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0) return {};
    return SDL_GetError();
}

/// Shows the box from a child in a process group of its own, which includes whatever process SDL starts to show it,
/// and waits for the child. Returns what SDL could not do, or "" once the player has closed it.
std::string ShowInAChild(const std::string& title, const std::string& message) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) return ShowHere(title, message);
    const FileDescriptor reading(ends[0]);
    std::optional<FileDescriptor> writing(std::in_place, ends[1]);

    // A stop signal waits while the child is made, so that the handler, when it runs, knows the box to end with it.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &stops, &before);
    const pid_t box = fork();
    if (box == 0) {
        setpgid(0, 0);
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
        const std::string failure = ShowHere(title, message);
        std::ignore = write(writing->Get(), failure.data(), failure.size());
        _exit(EXIT_SUCCESS);  // Without ending what is the game's, which its own process still holds.
    }
    if (box > 0) {
        setpgid(box, box);  // In both, so that the group exists before the handler can be asked to end it.
        openBox = box;
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (box < 0) return ShowHere(title, message);
    while (waitpid(box, nullptr, 0) < 0 && errno == EINTR) {
    }
    openBox = 0;

    writing.reset();
    std::string failure;
    std::array<char, 256> part{};
    for (ssize_t size = 0; (size = read(reading.Get(), part.data(), part.size())) > 0;) {
        failure.append(part.data(), size);
    }
    return failure;
}

void ShowError(const std::string& title, const std::string& message) {
    // The game that can't start has said why in its log already. SDL's own handlers of SIGINT and SIGTERM only queue
    // a quit, which nothing reads while the box waits, so logging out would hang on it: while the box is open, a
    // stop signal ends the game and the box.
    struct sigaction stop = {};
    stop.sa_handler = StopWithTheBox;
    stop.sa_flags = SA_RESETHAND;
    sigemptyset(&stop.sa_mask);
    struct sigaction previousInterrupt = {};
    struct sigaction previousTerminate = {};
    sigaction(SIGINT, &stop, &previousInterrupt);
    sigaction(SIGTERM, &stop, &previousTerminate);
    const std::string failure = ShowInAChild(title, message);
    sigaction(SIGINT, &previousInterrupt, nullptr);
    sigaction(SIGTERM, &previousTerminate, nullptr);

    if (!failure.empty()) Log::Warning("Desktop, ShowError: Cannot show a message box: {}", failure);
}

}  // namespace

Desktop Desktop::Real() {
    return {.openUrl = OpenUrl, .showNotification = ShowNotification, .showError = ShowError};
}

}  // namespace dogear
