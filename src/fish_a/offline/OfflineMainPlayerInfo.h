#pragma once
// OfflineMainPlayerInfo: the local player's offline identity and balance, kept equal to the
// local seat's money while an offline game runs. Nothing of it is stored.

#include <cstdint>
#include <string>

#include "fish_a/offline/OfflineConfig.h"

namespace Vurev {

struct OfflineMainPlayerInfo {
    static OfflineMainPlayerInfo& _instance() {
        static OfflineMainPlayerInfo info;
        return info;
    }
    std::string username;
    std::string id = OfflineConfig::OFFLINE_PEER_ID;
    int64_t money = 0;
    bool seated = false;  // the local seat is on the table
};

}  // namespace Vurev
