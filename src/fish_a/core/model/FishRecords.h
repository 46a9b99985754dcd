#pragma once
// The plain records of fish game A's answers: the room record inside the game server's entry
// answers, the records of the fish REST answers (exchange balance, fish killed today, top winners,
// histories, event rankings) and of the game data's prize and letter lists. Keys are matched
// without regard to letter case; a key an answer lacks leaves its field at the default.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace Vurev {

using Platform::Json::DateTime;

struct RoomProperty {
    std::optional<std::string> nameId;
    int64_t roomId = 0;
    int64_t money = 0;  // battle rooms: the bet
    bool isCanJoin = false;
    int32_t typeGame = 0;        // GAME_TYPE
    int32_t multiBaseMoney = 0;  // normal rooms: base money per shot
    int32_t roomStatus = 0;      // ROOM_STATUS
    PORTAL_JSON_FIELDS(nameId, roomId, money, isCanJoin, typeGame, multiBaseMoney, roomStatus)
};

// The answer of the shop's exchange: a negative ErrorCode means the exchange failed.
struct PlayerBalanceModel {
    int64_t Balance = 0;     // gems
    int64_t BalanceMox = 0;  // portal currency
    int64_t ErrorCode = 0;
    PORTAL_JSON_FIELDS(Balance, BalanceMox, ErrorCode)
    bool Succeeded() const { return ErrorCode >= 0; }
};

struct FishToday {
    DateTime lastLoginTime;
    std::map<int32_t, int32_t> fishStore;  // fish type id -> killed today
    PORTAL_JSON_FIELDS(lastLoginTime, fishStore)
};

struct TopWinData {
    int32_t rank = 0;
    int64_t AccountID = 0;
    std::optional<std::string> NickName;
    int64_t PrizeValue = 0;
    TopWinData() = default;
    TopWinData(int32_t rank_, std::string nickName, int64_t prizeValue)
        : rank(rank_), NickName(std::move(nickName)), PrizeValue(prizeValue) {}
    PORTAL_JSON_FIELDS(rank, AccountID, NickName, PrizeValue)
};

struct HistoryModel {
    std::optional<std::string> Type, UserId, RoomId, RoomType, Amount, FishMutil, CreateTime;
    PORTAL_JSON_FIELDS(Type, UserId, RoomId, RoomType, Amount, FishMutil, CreateTime)
};

struct HistoryTransaction {
    int64_t TransID = 0;
    DateTime CreatedTime;
    std::optional<std::string> ServiceName;
    int64_t Amount = 0;
    std::optional<std::string> Description;
    int64_t Balance = 0;
    PORTAL_JSON_FIELDS(TransID, CreatedTime, ServiceName, Amount, Description, Balance)
};

struct RankingElementModel {
    int32_t Position = 0;
    std::optional<std::string> NickName;
    int32_t TotalWord = 0, TotalChar = 0;
    DateTime LastTime;  // the default (0001-01-01) is "not set"
    std::optional<std::string> Reward;
    PORTAL_JSON_FIELDS(Position, NickName, TotalWord, TotalChar, LastTime, Reward)
};

struct EWTopRankingData {
    // Either may be absent (or null): the table then keeps its "--" rows.
    std::optional<std::vector<RankingElementModel>> TopRanking;
    std::optional<RankingElementModel> Myrank;
    PORTAL_JSON_FIELDS(TopRanking, Myrank)
};

struct GiftBonusModel {
    int32_t PrizeID = 0;
    int32_t RoomID = 0;
    std::optional<std::string> PrizeName;
    int64_t PrizeValue = 0;  // 0: a prize shown by its picture only
    PORTAL_JSON_FIELDS(PrizeID, RoomID, PrizeName, PrizeValue)
};

struct Event5_2017CharacterCode {
    int32_t CharId = 0;
    std::optional<std::string> CharName;
    PORTAL_JSON_FIELDS(CharId, CharName)
};

// One line of the battle leader board.
struct UserInfoRank {
    std::string userId, name;
    int64_t point = 0;
    UserInfoRank() = default;
    UserInfoRank(std::string userId_, std::string name_, int64_t point_)
        : userId(std::move(userId_)), name(std::move(name_)), point(point_) {}
    UserInfoRank Clone() const { return *this; }
};

}  // namespace Vurev
