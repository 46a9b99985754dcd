#pragma once
// APIUrlConfig: the game's table of REST endpoints, each a full address (answer of the
// configuration request); and IpServerLogicModel, the answer of the address request.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

namespace Vantora {

struct APIUrlConfig {
    std::string GetGameDataUrl;
    std::string GetServerLogicIp;
    std::string UpdateAvatarUrl;
    std::string GetUserPlayHistory;
    std::string GetUserCashIn;
    std::string GetUserCashOut;
    std::string GetCaptCha;
    std::string GetTopRankingUrl;
    std::string GetTopInterestRanking;
    std::string GetJackpotValue;
    std::string ValidateCaptCha;
    PORTAL_JSON_FIELDS(GetGameDataUrl, GetServerLogicIp, UpdateAvatarUrl, GetUserPlayHistory, GetUserCashIn,
                       GetUserCashOut, GetCaptCha, GetTopRankingUrl, GetTopInterestRanking, GetJackpotValue,
                       ValidateCaptCha)
};

struct IpServerLogicModel {
    std::string Ip;     // the address in encrypted form (SecurityHelper)
    std::string Key;    // the key text of that form
    std::string IpRaw;  // "host:port", what the client connects to
    int32_t Leng = 0;   // bytes of the decrypted address
    PORTAL_JSON_FIELDS(Ip, Key, IpRaw, Leng)
};

}  // namespace Vantora
