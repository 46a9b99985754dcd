/*
 * Serves a request from a stored function once method and path both fit; otherwise it returns
 * nullopt so that the server asks its next handler.
 */
#include "sandbox/http/RouteHandler.h"

#include <strings.h>

namespace Sandbox {

bool FunctionRoute::PathMatches(const std::string& pattern, const std::string& path) {
    if (!pattern.empty() && pattern.back() == '*') return path.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    return pattern == path;
}

bool FunctionRoute::MethodMatches(const std::string& pattern, const std::string& method) {
    return pattern.empty() || pattern == "*" || strcasecmp(pattern.c_str(), method.c_str()) == 0;
}

std::optional<SandboxAnswer> FunctionRoute::Handle(const SandboxRequest& request) {
    if (!MethodMatches(method_, request.method) || !PathMatches(path_, request.path)) return std::nullopt;
    return fn_(request);
}

}  // namespace Sandbox
