#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace dogear {

class NetworkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class INetwork {
public:
    virtual ~INetwork() = default;

    /// Whether the device is connected to any network. It asks nobody.
    [[nodiscard]] virtual bool IsReachable() const = 0;

    /// Sends `buffer` as one UDP datagram to the host's first address, and waits to receive the answer into it.
    /// Gives the number of bytes received, or throws `NetworkError`. The look-up of the host and the answer may each
    /// take `timeout`.
    virtual size_t ExchangeDatagram(const std::string& host, std::uint16_t port, std::span<std::uint8_t> buffer,
                                    std::chrono::milliseconds timeout) = 0;
};

}  // namespace dogear
