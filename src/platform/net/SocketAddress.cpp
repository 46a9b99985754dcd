/*
 * Turns a numeric endpoint into a socket address by parsing the text as IPv4 first and then as
 * IPv6, without a name lookup.
 */
#include "platform/net/SocketAddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstring>

namespace Platform::Net {

bool ToSockaddr(const IpEndpoint& e, sockaddr_storage& storage, socklen_t& len) {
    std::memset(&storage, 0, sizeof storage);
    auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
    if (inet_pton(AF_INET, e.address.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        // Network byte order: port 80 is stored as the bytes 00 50 on any host.
        v4->sin_port = htons(e.port);
        len = sizeof(sockaddr_in);
        return true;
    }
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
    if (inet_pton(AF_INET6, e.address.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(e.port);
        len = sizeof(sockaddr_in6);
        return true;
    }
    return false;
}

}  // namespace Platform::Net
