#pragma once

#include <string>
#include <string_view>

#include "platform/device/links.h"

namespace dogear {

/// Whether the game may hand it to the system: a web page (https:, http:) or a mail (mailto:). Any other scheme, such
/// as file: or javascript:, would let the settings open a file or run a script on the player's device.
[[nodiscard]] bool IsWebOrMailLink(std::string_view url);

/// Opens a link of the settings if it is a web page or a mail; refuses any other with a log line.
void OpenAppLink(ILinks& links, const std::string& url);

}  // namespace dogear
