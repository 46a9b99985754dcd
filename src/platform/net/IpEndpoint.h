#pragma once
// A numeric IP address (IPv4 dotted or IPv6 text) and a port: where a socket connects.

#include <cstdint>
#include <string>

namespace Platform::Net {

struct IpEndpoint {
    std::string address;
    uint16_t port = 0;

    bool IsV6() const { return address.find(':') != std::string::npos; }
    // "1.2.3.4:80" or "[::1]:80".
    std::string ToString() const {
        return (IsV6() ? "[" + address + "]" : address) + ":" + std::to_string(port);
    }
    bool operator==(const IpEndpoint&) const = default;
};

}  // namespace Platform::Net
