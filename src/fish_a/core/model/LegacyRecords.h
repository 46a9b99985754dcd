/*
 * Plain records with no behaviour beyond construction, each listing its fields for the JSON
 * reader. Many values are Text, an optional string, so an absent value stays distinct from an
 * empty one. Amounts and times are text in some records and numbers or DateTime in others, so
 * check a field's type in its own record before calculating with it.
 */
#pragma once
// Records of fish game A's data model that no screen reads or writes yet; they parse so that an
// answer carrying them reads whole.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace Vurev {

using Text = std::optional<std::string>;
using Platform::Json::DateTime;

struct RankWinPlayer { Text id, AccountName, WinMoney; PORTAL_JSON_FIELDS(id, AccountName, WinMoney) };
struct PayLoadModel { Text Error, PayLoad, ItemName; PORTAL_JSON_FIELDS(Error, PayLoad, ItemName) };
// Both fields are text, so whatever they carry is not broken into nested records here.
struct PlayerRankResults { Text ListTopTen, Player; PORTAL_JSON_FIELDS(ListTopTen, Player) };
struct Profile { int32_t Level = 0; PORTAL_JSON_FIELDS(Level) };
struct RewardSpinModel { Text RewardID, SpinReward; PORTAL_JSON_FIELDS(RewardID, SpinReward) };
struct SpinResultData {
    Text RewardID, RewardMoney, LeftTurn, Balance;
    PORTAL_JSON_FIELDS(RewardID, RewardMoney, LeftTurn, Balance)
};
struct ShopInfoData { Text id, Amount, AmountPayment; PORTAL_JSON_FIELDS(id, Amount, AmountPayment) };
struct Order {
    Text UserID, Receipt, UserName, TypeOrder;
    // Has to be declared because the constructor below removes the implicit one. An Order made
    // this way has no TypeOrder, while the other constructor sets it to "1".
    Order() = default;
    Order(std::string userID, std::string receipt, std::string userName)
        : UserID(std::move(userID)), Receipt(std::move(receipt)), UserName(std::move(userName)), TypeOrder("1") {}
    PORTAL_JSON_FIELDS(UserID, Receipt, UserName, TypeOrder)
};
struct TransactionLogData {
    Text CreatedTime, ServiceName, Amount, Description;
    TransactionLogData() = default;
    // All four parameters are strings, so swapped arguments still compile; keep to the field
    // order.
    TransactionLogData(std::string createdTime, std::string serviceName, std::string amount, std::string description)
        : CreatedTime(std::move(createdTime)), ServiceName(std::move(serviceName)), Amount(std::move(amount)),
          Description(std::move(description)) {}
    PORTAL_JSON_FIELDS(CreatedTime, ServiceName, Amount, Description)
};
// Defined ahead of ResultEventGoldenFish, which holds a vector of these by value.
struct GoldenFishEventModel {
    int64_t Position = 0;
    Text Nickname;
    int64_t TotalPoint = 0;
    Text LastTime, Reward;
    PORTAL_JSON_FIELDS(Position, Nickname, TotalPoint, LastTime, Reward)
};
struct ResultEventGoldenFish {
    int64_t Position = 0, TotalPoint = 0;
    Text LastTime;
    std::vector<GoldenFishEventModel> TopEventGoldenFish;
    PORTAL_JSON_FIELDS(Position, TotalPoint, LastTime, TopEventGoldenFish)
};
struct TimeGoldenFish {
    int32_t Id = 0;
    DateTime BeginDate, EndDate;
    PORTAL_JSON_FIELDS(Id, BeginDate, EndDate)
};
// Carries the time twice, as a DateTime and as text; nothing here derives one from the other.
struct MonoPolyTransHistoryModel {
    DateTime CreatedTime;
    Text ServiceName;
    int64_t Amount = 0;
    Text Description, CreateTimeString;
    PORTAL_JSON_FIELDS(CreatedTime, ServiceName, Amount, Description, CreateTimeString)
};
// Unlike the record above, this one holds Amount as text and has the time as text alone.
struct Client_MonoPolyTransHistoryModel {
    Text ServiceName, Amount, Description, CreateTimeString;
    PORTAL_JSON_FIELDS(ServiceName, Amount, Description, CreateTimeString)
};
// Both money values are text while the level, experience and point values are 32-bit numbers, so
// money must be converted before any sum.
struct Client_ActorProperty {
    Text actorName, nickName, stringMoney, stringBattleMoney, stringPeerId;
    bool isBoot = false;
    int32_t sittingId = 0, currentGunID = 0, currentLevel = 0, currentExp = 0, vipPoint = 0, avatarID = 0;
    PORTAL_JSON_FIELDS(actorName, nickName, stringMoney, stringBattleMoney, stringPeerId, isBoot, sittingId,
                       currentGunID, currentLevel, currentExp, vipPoint, avatarID)
};
struct Client_BulletInfo {
    int32_t sittingId = 0;
    float velocityX = 0, velocityY = 0;
    int32_t gunId = 0;
    Text bulletId, createTimeString;
    // A default of 0 looks the same as a sent 0; createTimeString, being optional, can show that
    // it was absent.
    double timeCreated = 0;
    int64_t money = 0;
    PORTAL_JSON_FIELDS(sittingId, velocityX, velocityY, gunId, bulletId, createTimeString, timeCreated, money)
};

}  // namespace Vurev
