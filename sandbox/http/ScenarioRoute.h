#pragma once
// ScenarioRoute: a route of a scenario file: method and path, optional conditions on the query and
// the body, and a fixed answer. A route may raise a mark when it answers ("sets") and may require
// one ("match": {"after": ...}); the marks of one scenario are shared by its routes, so a
// later answer can follow an earlier request (balances after an accepted payment).

#include <nlohmann/json.hpp>

#include <memory>
#include <mutex>
#include <set>

#include <string>
#include <utility>
#include <vector>

#include "sandbox/http/RouteHandler.h"

namespace Sandbox {

// The marks the routes of one scenario have raised.
class ScenarioMarks {
public:
    void Raise(const std::string& mark) {
        std::lock_guard lock(mutex_);
        marks_.insert(mark);
    }
    bool Has(const std::string& mark) const {
        std::lock_guard lock(mutex_);
        return marks_.contains(mark);
    }

private:
    mutable std::mutex mutex_;
    std::set<std::string> marks_;
};

class ScenarioRoute : public RouteHandler {
public:
    std::string method = "*";
    std::string path;
    std::vector<std::pair<std::string, std::string>> query;  // keys that must hold these values
    nlohmann::json body;                                     // null: any body
    std::string bodyContains;
    SandboxAnswer answer;
    std::string sets;   // raised when this route answers
    std::string after;  // this route answers only once it is raised
    std::shared_ptr<ScenarioMarks> marks;

    std::optional<SandboxAnswer> Handle(const SandboxRequest& request) override;
    bool Matches(const SandboxRequest& request) const;

    // True when `value` holds everything `pattern` names: objects by key (recursively), anything
    // else by equality.
    static bool Contains(const nlohmann::json& value, const nlohmann::json& pattern);
};

}  // namespace Sandbox
