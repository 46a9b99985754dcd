#pragma once
// ScenarioRoute: a route of a scenario file: method and path, optional conditions on the query and
// the body, and a fixed answer.

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "sandbox/http/RouteHandler.h"

namespace Sandbox {

class ScenarioRoute : public RouteHandler {
public:
    std::string method = "*";
    std::string path;
    std::vector<std::pair<std::string, std::string>> query;  // keys that must hold these values
    nlohmann::json body;                                     // null: any body
    std::string bodyContains;
    SandboxAnswer answer;

    std::optional<SandboxAnswer> Handle(const SandboxRequest& request) override;
    bool Matches(const SandboxRequest& request) const;

    // True when `value` holds everything `pattern` names: objects by key (recursively), anything
    // else by equality.
    static bool Contains(const nlohmann::json& value, const nlohmann::json& pattern);
};

}  // namespace Sandbox
