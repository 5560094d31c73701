#include "content/settings/time_server.h"

#include <charconv>

namespace dogear {

std::optional<TimeServerAddress> ParseTimeServer(std::string_view text) {
    TimeServerAddress address;
    // An IPv6 address has colons of its own, so a port can follow it only after a bracket.
    const size_t colon = text.rfind(':');
    if (colon != std::string_view::npos && (colon == text.find(':') || text[colon - 1] == ']')) {
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data() + colon + 1, end, address.port);
        if (error != std::errc() || stop != end || address.port == 0) return std::nullopt;
        text = text.substr(0, colon);
    }
    if (text.starts_with('[') && text.ends_with(']')) text = text.substr(1, text.size() - 2);
    if (text.empty()) return std::nullopt;
    address.host = text;
    return address;
}

}  // namespace dogear
