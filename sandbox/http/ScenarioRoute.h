#pragma once
// ScenarioRoute: a route of a scenario file: method and path, optional conditions on the query and
// the body, and a fixed answer. A route may raise a mark when it answers ("sets") and may require
// one ("match": {"after": ...}); the marks of one scenario are shared by its routes, so a
// later answer can follow an earlier request (balances after an accepted payment).

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <mutex>
#include <set>

#include <string>
#include <utility>
#include <vector>

#include "sandbox/http/RouteHandler.h"

namespace Sandbox {

// The marks the routes of one scenario have raised (or another sandbox process raised through
// MarkRoute), and the answers held until one is.
class ScenarioMarks {
public:
    void Raise(const std::string& mark) {
        std::vector<std::function<void()>> released;
        {
            std::lock_guard lock(mutex_);
            marks_.insert(mark);
            for (auto it = waiting_.begin(); it != waiting_.end();) {
                if (it->first != mark) {
                    ++it;
                    continue;
                }
                released.push_back(std::move(it->second));
                it = waiting_.erase(it);
            }
        }
        for (auto& fn : released) fn();
    }
    bool Has(const std::string& mark) const {
        std::lock_guard lock(mutex_);
        return marks_.contains(mark);
    }
    // Calls `fn` once `mark` is raised: now when it already is, else from the thread that raises it.
    void WhenRaised(const std::string& mark, std::function<void()> fn) {
        {
            std::lock_guard lock(mutex_);
            if (!marks_.contains(mark)) {
                waiting_.emplace_back(mark, std::move(fn));
                return;
            }
        }
        fn();
    }

private:
    mutable std::mutex mutex_;
    std::set<std::string> marks_;
    std::vector<std::pair<std::string, std::function<void()>>> waiting_;
};

// POST /sandbox/marks/<mark> raises a mark of a scenario: the hub server's messages that set one
// ("sets") raise it here, so an HTTP answer can wait for a hub message ("answer": {"after": ...}).
class MarkRoute : public RouteHandler {
public:
    static constexpr std::string_view kPrefix = "/sandbox/marks/";
    explicit MarkRoute(std::shared_ptr<ScenarioMarks> marks) : marks_(std::move(marks)) {}
    std::optional<SandboxAnswer> Handle(const SandboxRequest& request) override;

private:
    std::shared_ptr<ScenarioMarks> marks_;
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
    std::string answerAfter;  // the answer is held until this mark is raised
    std::shared_ptr<ScenarioMarks> marks;

    std::optional<SandboxAnswer> Handle(const SandboxRequest& request) override;
    bool Matches(const SandboxRequest& request) const;

    // True when `value` holds everything `pattern` names: objects by key (recursively), anything
    // else by equality.
    static bool Contains(const nlohmann::json& value, const nlohmann::json& pattern);
};

}  // namespace Sandbox
