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
};

}  // namespace dogear
