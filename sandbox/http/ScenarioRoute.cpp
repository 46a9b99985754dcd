#include "sandbox/http/ScenarioRoute.h"

namespace Sandbox {

bool ScenarioRoute::Contains(const nlohmann::json& value, const nlohmann::json& pattern) {
    if (pattern.is_object()) {
        if (!value.is_object()) return false;
        for (auto it = pattern.begin(); it != pattern.end(); ++it) {
            auto found = value.find(it.key());
            if (found == value.end() || !Contains(*found, it.value())) return false;
        }
        return true;
    }
    return value == pattern;
}

bool ScenarioRoute::Matches(const SandboxRequest& request) const {
    if (!FunctionRoute::MethodMatches(method, request.method) || !FunctionRoute::PathMatches(path, request.path))
        return false;
    for (const auto& [key, value] : query)
        if (!request.HasQueryKey(key) || request.QueryValue(key) != value) return false;
    if (!after.empty() && !(marks && marks->Has(after))) return false;
    if (!bodyContains.empty() && request.body.find(bodyContains) == std::string::npos) return false;
    if (!body.is_null()) {
        auto parsed = nlohmann::json::parse(request.body, nullptr, false);
        if (parsed.is_discarded() || !Contains(parsed, body)) return false;
    }
    return true;
}

std::optional<SandboxAnswer> ScenarioRoute::Handle(const SandboxRequest& request) {
    if (!Matches(request)) return std::nullopt;
    if (!sets.empty() && marks) marks->Raise(sets);
    return answer;
}

}  // namespace Sandbox
