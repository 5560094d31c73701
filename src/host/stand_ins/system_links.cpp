/*
 * Passes a link to the desktop's handler, if there is one, and then announces it.
 */
#include "host/stand_ins/system_links.h"

#include <algorithm>
#include <cctype>

#include "platform/core/log.h"

namespace dogear {
namespace {

bool BeginsWithScheme(const std::string& url) {
    // "mailto:x" passes; "notes.txt" has no colon, and "-a:b" does not start with a letter. For an
    // empty text the first test fails, so front() is not reached.
    const auto end = std::ranges::find_if_not(
        url, [](unsigned char c) { return std::isalnum(c) != 0 || c == '+' || c == '-' || c == '.'; });
    return end != url.end() && *end == ':' && std::isalpha(static_cast<unsigned char>(url.front())) != 0;
}

}  // namespace

void SystemLinks::OpenUrl(const std::string& url) {
    if (!BeginsWithScheme(url)) {
        Log::Error("SystemLinks, OpenUrl: '{}' is not a link", url);
        return;
    }
    if (desktop.openUrl) desktop.openUrl(url);
    OnOpened.Raise(url);
}

}  // namespace dogear
