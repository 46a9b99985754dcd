#pragma once
// HttpSandbox: a local stand-in of the portal's HTTP services for tests and the demo. It listens on
// 127.0.0.1 only (port 0 picks a free one), runs on a thread of its own, serves requests from its
// route table (RouteHandler, tried in the order added) and records every request it received so
// tests can check what the client sent. A request no handler serves gets 404.
//
//     Sandbox::HttpSandbox server;
//     server.AddRoute("GET", "/ping", [](auto&) { return SandboxAnswer::Text(200, "pong"); });
//     server.Start();
//     ... client requests server.BaseUrl() + "/ping" ...
//     server.Stop();  // also done by the destructor

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sandbox/http/RouteHandler.h"
#include "sandbox/http/SandboxRequest.h"

namespace Sandbox {

class HttpSandbox {
public:
    HttpSandbox();
    ~HttpSandbox();
    HttpSandbox(const HttpSandbox&) = delete;
    HttpSandbox& operator=(const HttpSandbox&) = delete;

    // Binds 127.0.0.1:`port` and starts serving; false when the port cannot be bound.
    bool Start(uint16_t port = 0);
    // Closes the listener and every connection and joins the thread. Safe to call twice.
    void Stop();
    bool Running() const;
    uint16_t Port() const;
    // "http://127.0.0.1:<port>"
    std::string BaseUrl() const;

    // Route table; may be changed while running.
    void AddHandler(std::shared_ptr<RouteHandler> handler);
    void AddRoute(std::string method, std::string path, FunctionRoute::Fn fn);
    void ClearHandlers();

    // Requests received so far, oldest first.
    std::vector<SandboxRequest> Requests() const;
    size_t RequestCount() const;
    void ClearRequests();

    // Largest request body accepted (bigger ones get 413).
    static constexpr uint64_t kMaxRequestBody = 64ull * 1024 * 1024;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Sandbox
