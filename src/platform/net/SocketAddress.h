#pragma once
// Conversion of a numeric endpoint to the socket API's address form, shared by the TCP and UDP
// sockets.

#include <sys/socket.h>

#include "platform/net/IpEndpoint.h"

namespace Platform::Net {

// Fills `storage` from a numeric IPv4 or IPv6 address; false when the address is neither.
bool ToSockaddr(const IpEndpoint& endpoint, sockaddr_storage& storage, socklen_t& length);

}  // namespace Platform::Net
