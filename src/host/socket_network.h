/*
 * Sends one UDP datagram and overwrites the buffer with the answer, throwing NetworkError on
 * failure.
 */
#pragma once

#include "platform/device/network.h"

namespace dogear {

/// This machine's network.
class SocketNetwork final : public INetwork {
public:
    [[nodiscard]] bool IsReachable() const override;
    // The look-up and the wait for an answer each get the whole `timeout`.
    size_t ExchangeDatagram(const std::string& host, std::uint16_t port, std::span<std::uint8_t> buffer,
                            std::chrono::milliseconds timeout) override;
};

}  // namespace dogear
