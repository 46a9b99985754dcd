#pragma once
// What both ends of the link need from ENet beyond its own API: starting the library once, and
// reading a "host:port" text into an address.

#include <enet/enet.h>

#include <string>
#include <string_view>

namespace Platform::Realtime {

// False when ENet cannot start; nothing of the link works then.
bool EnsureEnet();

// "host:port" with an IPv4 address or a host name (names are looked up, which blocks until the
// resolver answers) and a port from 1 to 65535.
bool ResolveEndpoint(std::string_view hostPort, ENetAddress& out, std::string* error = nullptr);

}  // namespace Platform::Realtime
