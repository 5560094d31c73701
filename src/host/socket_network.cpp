#include "host/socket_network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <future>
#include <memory>
#include <system_error>
#include <thread>

#include "host/file_descriptor.h"

namespace dogear {
namespace {

using Addresses = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

Addresses Resolve(const std::string& host, std::uint16_t port) {
    const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_DGRAM};
    addrinfo* first = nullptr;
    const int failure = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &first);
    if (failure != 0) throw NetworkError(gai_strerror(failure));
    return {first, freeaddrinfo};
}

/// A name server that is out of reach holds a look-up for ten seconds or more, and a look-up can't be called off:
/// one that takes too long is left to end on its own thread.
Addresses ResolveInTime(const std::string& host, std::uint16_t port, std::chrono::milliseconds timeout) {
    std::packaged_task lookUp(Resolve);
    std::future<Addresses> addresses = lookUp.get_future();
    try {
        std::thread(std::move(lookUp), host, port).detach();
    } catch (const std::system_error& failure) {
        // With no thread to spare there is no look-up, and so no answer; that is no reason to end the game.
        throw NetworkError(failure.what());
    }
    if (addresses.wait_for(timeout) != std::future_status::ready) throw NetworkError("No address in time");
    return addresses.get();
}

/// Passes on what a system call returned, unless that is its failure.
size_t Checked(ssize_t result) {
    if (result < 0) throw NetworkError(std::generic_category().message(errno));
    return static_cast<size_t>(result);
}

bool LeadsOutside(const ifaddrs& interface) {
    if (interface.ifa_addr == nullptr) return false;
    const auto family = interface.ifa_addr->sa_family;
    return (family == AF_INET || family == AF_INET6) &&
           (interface.ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
}

}  // namespace

bool SocketNetwork::IsReachable() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);
    for (const ifaddrs* interface = first; interface != nullptr; interface = interface->ifa_next) {
        if (LeadsOutside(*interface)) return true;
    }
    return false;
}

size_t SocketNetwork::ExchangeDatagram(const std::string& host, std::uint16_t port, std::span<std::uint8_t> buffer,
                                       std::chrono::milliseconds timeout) {
    const Addresses address = ResolveInTime(host, port, timeout);
    const FileDescriptor peer(socket(address->ai_family, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    Checked(peer.Get());
    // Once connected, the socket takes datagrams from that address alone.
    Checked(connect(peer.Get(), address->ai_addr, address->ai_addrlen));
    Checked(send(peer.Get(), buffer.data(), buffer.size(), 0));

    pollfd answer{.fd = peer.Get(), .events = POLLIN};
    if (Checked(poll(&answer, 1, static_cast<int>(timeout.count()))) == 0) throw NetworkError("No answer in time");
    return Checked(recv(peer.Get(), buffer.data(), buffer.size(), 0));
}

}  // namespace dogear
