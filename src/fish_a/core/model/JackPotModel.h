#pragma once
// The jackpot records: the current funds of the normal-room tiers (GET_LIST_JACKPOT, a JSON list)
// and the row of the three jackpot history lists, which the rank screen fills from text rows.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

namespace Vurev {

struct JackPotModel {
    int32_t CurrencyID = 0;
    int32_t GameRoomID = 0;  // normal-room tier 1 to 3
    int32_t JackpotFund = 0;
    PORTAL_JSON_FIELDS(CurrencyID, GameRoomID, JackpotFund)
};

struct JackpotHistoryInfo {
    int32_t roomId = 0;
    std::string nickName;
    int64_t jackpotValue = 0;
    std::string createTime;
    int32_t type = 0;
    int32_t id = 0;
    int64_t winCount = 0, totalGameSession = 0, profit = 0;
    int32_t AccountID = 0;
    std::string TakeJackpotTime;
    int64_t NormalRoomType = 0, JackpotPrize = 0;
    std::string NickName;
    int32_t RewardType = 0;

    JackpotHistoryInfo() = default;
    // A row of the normal-room jackpot list.
    JackpotHistoryInfo(int32_t roomId_, std::string nickName_, int64_t jackpotValue_, std::string createTime_,
                       int32_t type_)
        : roomId(roomId_), nickName(std::move(nickName_)), jackpotValue(jackpotValue_),
          createTime(std::move(createTime_)), type(type_) {}
    // A row of the battle list.
    JackpotHistoryInfo(int32_t id_, std::string nickName_, int64_t winCount_, int64_t totalGameSession_,
                       int64_t profit_)
        : nickName(std::move(nickName_)), id(id_), winCount(winCount_), totalGameSession(totalGameSession_),
          profit(profit_) {}
    // A row of the jackpot history.
    JackpotHistoryInfo(int32_t id_, std::string NickName_, std::string TakeJackpotTime_, int64_t NormalRoomType_,
                       int64_t JackpotPrize_, int32_t RewardType_)
        : id(id_), TakeJackpotTime(std::move(TakeJackpotTime_)), NormalRoomType(NormalRoomType_),
          JackpotPrize(JackpotPrize_), NickName(std::move(NickName_)), RewardType(RewardType_) {}
};

}  // namespace Vurev
