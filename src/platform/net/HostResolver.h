#pragma once
// Host-name resolution: the numeric addresses of a host name, IPv4 first (a server that listens
// on IPv4 only is reached at the first address), then IPv6, each family in the resolver's order
// and without repeats. A numeric address resolves to itself without a lookup.
//
// ResolveAsync runs the lookup on a pool thread and calls back there; the caller keeps the
// result's consumer alive or checks it (the callback may come after the caller is gone).

#include <functional>
#include <string>
#include <vector>

#include "platform/net/ThreadPool.h"

namespace Platform::Net {

class HostResolver {
public:
    // Empty, with the reason in `error`, when the name does not resolve.
    static std::vector<std::string> Resolve(const std::string& hostName, std::string* error = nullptr);

    using Callback = std::function<void(std::vector<std::string> addresses, std::string error)>;
    static PoolTask ResolveAsync(std::string hostName, Callback callback, ThreadPool& pool = ThreadPool::Shared());
};

}  // namespace Platform::Net
