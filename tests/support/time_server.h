#pragma once

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <poll.h>

#include <array>
#include <cstdint>
#include <future>
#include <string>
#include <vector>

#include "host/file_descriptor.h"
#include "platform/core/date_time.h"

namespace dogear {

/// A network time server on a UDP socket on loopback, which answers as each test tells it.
struct TimeServer {
    using Bytes = std::vector<std::uint8_t>;

    TimeServer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(descriptor.Get(), reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(descriptor.Get(), reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }

    [[nodiscard]] std::string Address() const { return fmt::format("127.0.0.1:{}", port); }

    /// Leap indicator 0, version 4, mode 4 (server), stratum 1, as a working server answers.
    static constexpr std::uint32_t ServerHeader = 0x2401'0000;

    /// Answers one request, and gives that request.
    [[nodiscard]] std::future<Bytes> Answer(std::uint32_t seconds, std::uint32_t fraction, size_t length = 48,
                                            std::uint32_t header = ServerHeader) const {
        return std::async(std::launch::async, [=, socket = descriptor.Get()] {
            pollfd waiting{.fd = socket, .events = POLLIN};
            if (poll(&waiting, 1, 60'000) != 1) return Bytes();
            Bytes request(100);
            sockaddr client{};
            socklen_t size = sizeof client;
            request.resize(static_cast<size_t>(recvfrom(socket, request.data(), request.size(), 0, &client, &size)));
            const std::array<std::uint32_t, 17> words{htonl(header),  0, 0, 0, 0, 0, 0, 0, 0, 0, htonl(seconds),
                                                      htonl(fraction)};
            sendto(socket, words.data(), length, 0, &client, size);
            return request;
        });
    }

    /// Answers one request with that time, as the true one.
    [[nodiscard]] std::future<Bytes> Answer(DateTime time) const {
        constexpr std::int64_t UnixEpoch = 2'208'988'800;  // 1970 in the server's count, which begins in 1900.
        return Answer(static_cast<std::uint32_t>(time.ToUnixSeconds() + UnixEpoch), 0);
    }

    FileDescriptor descriptor{socket(AF_INET, SOCK_DGRAM, 0)};
    std::uint16_t port = 0;
};

}  // namespace dogear
