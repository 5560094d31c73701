#pragma once

#include <functional>
#include <string>

namespace dogear {

/// What the game does on the desktop outside its own window. The default does nothing, which suits tests and tools.
struct Desktop {
    /// The desktop that the player is sitting at.
    [[nodiscard]] static Desktop Real();

    std::function<void(const std::string& url)> openUrl;
    std::function<void(const std::string& title, const std::string& body)> showNotification;
    /// A message box that waits until the player has closed it, for what the game can't show in its own window.
    /// Where there is no display, it shows nothing. While it waits, SIGINT and SIGTERM end the game, box and all, as
    /// they would without it: what has to be said must be said before.
    std::function<void(const std::string& title, const std::string& message)> showError;
};

}  // namespace dogear
