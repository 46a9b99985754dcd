#pragma once
// What a sandbox HTTP server took, in one line, for a fixture's EngineTest::WhatWasSeen: the
// requests in the order they came ("3 requests: GET /config, POST /api/account/authenticate, ...").

#include <string>

#include "sandbox/http/HttpSandbox.h"

namespace Platform::Testing {

inline std::string RequestsSeen(const Sandbox::HttpSandbox& server) {
    const auto all = server.Requests();
    std::string out = std::to_string(all.size()) + (all.size() == 1 ? " request" : " requests");
    for (size_t i = 0; i < all.size(); ++i) out += (i == 0 ? ": " : ", ") + all[i].method + " " + all[i].target;
    return out;
}

}  // namespace Platform::Testing
