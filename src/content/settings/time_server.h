#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dogear {

/// Where the network time is asked for.
struct TimeServerAddress {
    std::string host;
    std::uint16_t port = 123;  ///< SNTP's own, unless another is named.
};

/// Reads HOST, HOST:PORT or [IPV6]:PORT; none if the host is missing or the port is no port.
[[nodiscard]] std::optional<TimeServerAddress> ParseTimeServer(std::string_view text);

}  // namespace dogear
