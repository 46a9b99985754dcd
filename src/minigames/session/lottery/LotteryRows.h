#pragma once
// The row components of the lottery screens: an accepted bet line (LotteryResultContent), a prize
// row of the older results screen (LotteryPrizeEntry), one of the player's bets
// (LotteryHistoryEntry) and a ranking row (LotteryRankEntry). Each fills its texts from one record.

#include "net/records/LotteryBetData.h"
#include "net/records/LotteryBetOfAccount.h"
#include "net/records/LotteryResult.h"
#include "net/records/LotteryTopProfit.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

// Remaps the handles a row copy holds to its own children.
#define LOTTERY_ROW_REMAP(...)                                                      \
    void OnCloned(const Platform::CloneMap& map) override {                          \
        for (auto* h : {__VA_ARGS__}) map.Remap(*h);                                \
    }

class LotteryResultContent : public Platform::Component {
public:
    Platform::Handle<Platform::Text> TxtSort, TxtNum, TxtBetValue, TxtStatus;
    void SetData(const Lottery::Data& line);
    LOTTERY_ROW_REMAP(&TxtSort, &TxtNum, &TxtBetValue, &TxtStatus)
    std::string TypeName() const override { return "LotteryResultContent"; }
};

class LotteryPrizeEntry : public Platform::Component {
public:
    Platform::Handle<Platform::Text> TxtPrizeType, TxtPrizeNum;
    void SetData(const ResultLottery& prize);
    LOTTERY_ROW_REMAP(&TxtPrizeType, &TxtPrizeNum)
    std::string TypeName() const override { return "LotteryPrizeEntry"; }
};

class LotteryHistoryEntry : public Platform::Component {
public:
    Platform::Handle<Platform::Text> TxtTime, TxtArea, TxtSession, TxtBetNums, TxtBetValue, TxtResult;
    void SetData(const LotteryBetOfAccount& bet);
    // "dd/MM/yyyy HH:mm:ss" on a 24-hour clock, as every other history shows times.
    static std::string FormatTime(const Platform::Json::DateTime& t);
    LOTTERY_ROW_REMAP(&TxtTime, &TxtArea, &TxtSession, &TxtBetNums, &TxtBetValue, &TxtResult)
    std::string TypeName() const override { return "LotteryHistoryEntry"; }
};

class LotteryRankEntry : public Platform::Component {
public:
    Platform::Handle<Platform::Text> TxtSort, TxtAccount, TxtPrize;
    void SetData(const LotteryTopProfit& row);
    LOTTERY_ROW_REMAP(&TxtSort, &TxtAccount, &TxtPrize)
    std::string TypeName() const override { return "LotteryRankEntry"; }
};

#undef LOTTERY_ROW_REMAP
