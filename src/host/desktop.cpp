#include "host/desktop.h"

#include <SDL_error.h>
#include <SDL_messagebox.h>
#include <SDL_misc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>
#include <vector>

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

void ShowError(const std::string& title, const std::string& message) {
    // The failure itself is said on standard error all the same, once the box is closed.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) != 0) {
        Log::Warning("Desktop, ShowError: Cannot show a message box: {}", SDL_GetError());
    }
}

}  // namespace

Desktop Desktop::Real() {
    return {.openUrl = OpenUrl, .showNotification = ShowNotification, .showError = ShowError};
}

}  // namespace dogear
