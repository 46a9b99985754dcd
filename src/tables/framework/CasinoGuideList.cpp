/*
 * Keeps each list as JSON text in the shared settings and caches nothing, so every first-time
 * check parses the stored text again and, for a new id, rewrites the whole list.
 */
#include "tables/framework/CasinoGuideList.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/core/Settings.h"

std::vector<int64_t> CasinoGuideList::Load(const std::string& key) {
    // With exceptions turned off, bad text parses to a discarded value, which fails the array
    // test.
    const nlohmann::json list = nlohmann::json::parse(Platform::Settings::Shared().GetString(key), nullptr, false);
    std::vector<int64_t> accounts;
    if (!list.is_array()) return accounts;
    for (const auto& id : list) {
        // One entry that is not an integer empties the whole result: from [5,"x"], FirstTime for 7
        // stores [7].
        if (!id.is_number_integer()) return {};
        accounts.push_back(id.get<int64_t>());
    }
    return accounts;
}

void CasinoGuideList::Store(const std::string& key, const std::vector<int64_t>& accounts) {
    Platform::Settings& settings = Platform::Settings::Shared();
    settings.SetString(key, nlohmann::json(accounts).dump());
    settings.Save();
}

bool CasinoGuideList::FirstTime(const std::string& key, int64_t accountId) {
    std::vector<int64_t> accounts = Load(key);
    if (std::find(accounts.begin(), accounts.end(), accountId) != accounts.end()) return false;
    accounts.push_back(accountId);
    Store(key, accounts);
    return true;
}
