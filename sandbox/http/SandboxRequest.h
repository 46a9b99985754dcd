#pragma once
// What the sandbox's HTTP server hands to a route handler (one received request, also kept in the
// server's record for tests) and what a handler answers.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Sandbox {

struct SandboxRequest {
    std::string method;
    std::string target;  // path and query as sent
    std::string path;    // percent-decoded
    std::string query;   // raw, without '?'
    std::vector<std::pair<std::string, std::string>> headers;  // names as sent
    std::string body;

    // First value of a header, name in any case; "" when absent.
    std::string Header(std::string_view name) const;
    bool HasHeader(std::string_view name) const;
    // Decoded value of a query key; "" when absent.
    std::string QueryValue(std::string_view key) const;
    bool HasQueryKey(std::string_view key) const;
    // Every key and decoded value of the query, in order.
    std::vector<std::pair<std::string, std::string>> QueryPairs() const;
};

struct SandboxAnswer {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    double delaySeconds = 0;
    bool neverAnswer = false;  // keep the connection open and say nothing
    // When set, the answer waits until `hold` calls the function it is given (from any thread);
    // then the delay runs.
    std::function<void(std::function<void()> release)> hold;

    static SandboxAnswer Text(int status, std::string body, std::string contentType = "text/plain; charset=utf-8");
};

// Percent-decoding of a path or query part; '+' becomes a space only when `plusIsSpace`.
std::string PercentDecode(std::string_view text, bool plusIsSpace);

}  // namespace Sandbox
