#pragma once
// RouteHandler: one entry of the sandbox server's route table. The server asks its handlers in the
// order they were added; the first that returns an answer serves the request. Handlers run on the
// server's thread and must be safe to call from it.

#include <functional>
#include <optional>
#include <string>

#include "sandbox/http/SandboxRequest.h"

namespace Sandbox {

class RouteHandler {
public:
    virtual ~RouteHandler() = default;
    // The answer, or nullopt when this handler does not serve the request.
    virtual std::optional<SandboxAnswer> Handle(const SandboxRequest& request) = 0;
};

// A handler for one method and path (method "*" for any; a path ending in '*' matches every path
// with that prefix).
class FunctionRoute : public RouteHandler {
public:
    using Fn = std::function<SandboxAnswer(const SandboxRequest&)>;
    FunctionRoute(std::string method, std::string path, Fn fn)
        : method_(std::move(method)), path_(std::move(path)), fn_(std::move(fn)) {}
    std::optional<SandboxAnswer> Handle(const SandboxRequest& request) override;

    static bool PathMatches(const std::string& pattern, const std::string& path);
    static bool MethodMatches(const std::string& pattern, const std::string& method);

private:
    std::string method_;
    std::string path_;
    Fn fn_;
};

}  // namespace Sandbox
