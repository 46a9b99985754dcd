/*
 * Starts ENet once per process and turns host:port text into an ENet address, checking the text
 * fully before a possibly blocking name lookup.
 */
#include "platform/realtime/EnetSupport.h"

#include <cstdlib>

namespace Platform::Realtime {

bool EnsureEnet() {
    static const bool ok = [] {
        if (enet_initialize() != 0) return false;
        std::atexit(enet_deinitialize);
        return true;
    }();
    return ok;
}

bool ResolveEndpoint(std::string_view hostPort, ENetAddress& out, std::string* error) {
    auto fail = [error](const char* why) {
        if (error) *error = why;
        return false;
    };
    size_t colon = hostPort.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return fail("the address is not host:port");
    std::string_view portText = hostPort.substr(colon + 1);
    // Five digits at most keep the sum at 99999 or less, so it cannot overflow before the range
    // check.
    if (portText.empty() || portText.size() > 5) return fail("the address has no valid port");
    unsigned port = 0;
    for (char c : portText) {
        if (c < '0' || c > '9') return fail("the address has no valid port");
        port = port * 10 + static_cast<unsigned>(c - '0');
    }
    if (port == 0 || port > 65535) return fail("the address has no valid port");
    std::string host(hostPort.substr(0, colon));
    // An embedded NUL would cut the name short at c_str() and look up a different host; 253
    // characters is the longest DNS name in text form.
    if (host.find('\0') != std::string::npos || host.size() > 253) return fail("the address has no valid host");
    if (enet_address_set_host_ip(&out, host.c_str()) != 0 && enet_address_set_host(&out, host.c_str()) != 0)
        return fail("the host name could not be resolved");
    out.port = static_cast<enet_uint16>(port);
    return true;
}

}  // namespace Platform::Realtime
