#include "sandbox/hubs/IdentityTokenCheck.h"

#include <memory>
#include <mutex>
#include <set>

#include <nlohmann/json.hpp>

#include "sandbox/hubs/HttpForward.h"

namespace Sandbox {

namespace {

// Asks the identity service at `base` (http://host:port) whether `token` is a bearer token in force:
// its account answer carries code 0 only for one.
bool IdentityAccepts(const std::string& base, const std::string& token) {
    const auto reply = HttpExchange(base, "GET", "/api/Account/GetAccountInfo", {{"authorization", "Bearer " + token}}, "");
    if (!reply || reply->status != 200) return false;
    const auto answer = nlohmann::json::parse(reply->body, nullptr, false);
    return answer.is_object() && answer.contains("c") && answer["c"].is_number_integer() && answer["c"].get<int>() == 0;
}

}  // namespace

std::function<bool(const std::string&)> IdentityTokenCheck(std::string base) {
    auto accepted = std::make_shared<std::pair<std::mutex, std::set<std::string>>>();
    return [base = std::move(base), accepted](const std::string& token) {
        {
            std::lock_guard lock(accepted->first);
            if (accepted->second.count(token)) return true;
        }
        if (!IdentityAccepts(base, token)) return false;
        std::lock_guard lock(accepted->first);
        accepted->second.insert(token);
        return true;
    };
}

}  // namespace Sandbox
