/*
 * Lets a link through to the system only if its scheme is on a short list; OpenAppLink checks
 * first and logs what it refuses.
 */
#include "content/settings/app_links.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/core/log.h"

namespace dogear {

bool IsWebOrMailLink(std::string_view url) {
    constexpr std::array<std::string_view, 3> Schemes{"https:", "http:", "mailto:"};
    // A scheme's letters may come in either case.
    return std::ranges::any_of(Schemes, [url](std::string_view scheme) {
        // Needs something after the scheme, so a bare "https:" fails. Only the link is lowered, so
        // Schemes must stay in lower case.
        return url.size() > scheme.size() &&
               std::ranges::equal(url.substr(0, scheme.size()), scheme,
                                  [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    });
}

void OpenAppLink(ILinks& links, const std::string& url) {
    if (!IsWebOrMailLink(url)) {
        Log::Error("OpenAppLink: '{}' is neither a web page nor a mail, and is not opened", url);
        return;
    }
    links.OpenUrl(url);
}

}  // namespace dogear
