#pragma once
// HttpForward: one blocking HTTP/1.1 exchange with a plain-HTTP sandbox server at `base`
// ("http://host:port"), for the hub server's own questions to the identity service and for the
// REST requests it passes on (the portal reaches the slot servers' REST and hubs at one address).

#include <map>
#include <optional>
#include <string>

#include "sandbox/hubs/HubHost.h"

namespace Sandbox {

// Sends `method` `target` (path and query) with `headers` (lower-case names; host and
// content-length are set here) and `body`; the reply, or none when the server cannot be reached
// or answers no HTTP within five seconds.
std::optional<HttpReply> HttpExchange(const std::string& base, const std::string& method, const std::string& target,
                                      const std::map<std::string, std::string>& headers, const std::string& body);

}  // namespace Sandbox
