/*
 * Turns a host name into a list of numeric address texts through the system resolver, either on
 * the calling thread or as a pool task. Failure is an empty list with a message, not an exception.
 */
#include "platform/net/HostResolver.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>

namespace Platform::Net {

std::vector<std::string> HostResolver::Resolve(const std::string& hostName, std::string* error) {
    // An embedded NUL would cut c_str() short, so a different name would be looked up.
    if (hostName.empty() || hostName.size() > 253 || hostName.find('\0') != std::string::npos) {
        if (error) *error = "invalid host name";
        return {};
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Without one socket type, getaddrinfo may list the same address once per type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    int rc = getaddrinfo(hostName.c_str(), nullptr, &hints, &list);
    if (rc != 0) {
        if (error) *error = gai_strerror(rc);
        return {};
    }
    std::vector<std::string> v4, v6;
    for (addrinfo* a = list; a; a = a->ai_next) {
        char text[INET6_ADDRSTRLEN] = {};
        if (a->ai_family == AF_INET) {
            inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(a->ai_addr)->sin_addr, text, sizeof text);
            if (std::find(v4.begin(), v4.end(), text) == v4.end()) v4.emplace_back(text);
        } else if (a->ai_family == AF_INET6) {
            inet_ntop(AF_INET6, &reinterpret_cast<sockaddr_in6*>(a->ai_addr)->sin6_addr, text, sizeof text);
            if (std::find(v6.begin(), v6.end(), text) == v6.end()) v6.emplace_back(text);
        }
    }
    freeaddrinfo(list);
    // IPv4 goes first, each family in resolver order: answers v6 A, v4 B, v4 B come back as B, A.
    v4.insert(v4.end(), v6.begin(), v6.end());
    if (v4.empty() && error) *error = "no address for " + hostName;
    return v4;
}

PoolTask HostResolver::ResolveAsync(std::string hostName, Callback callback, ThreadPool& pool) {
    // The task owns its name and callback, and the callback runs on the thread that runs the task.
    return pool.Queue([hostName = std::move(hostName), callback = std::move(callback)] {
        std::string error;
        auto addresses = Resolve(hostName, &error);
        if (!addresses.empty()) error.clear();
        callback(std::move(addresses), std::move(error));
    });
}

}  // namespace Platform::Net
